# Pasting a definition and using it; Ctrl+A and Ctrl+C copy the whole tape.
[clipboard]
x = 5|
[keys]
{Ctrl+V}{Enter}+ x{Enter}1{Enter}{Ctrl+A}{Ctrl+C}
[expected]
x = 5|
 +             x|
 +          1,00|
 --------------- |
 +          6,00|
|
[caret]
5,0
[total]
6,00
