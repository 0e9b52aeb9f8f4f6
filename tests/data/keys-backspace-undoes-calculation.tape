# Backspace at the start of a result line removes the divider and empties the result line.
[keys]
1{Enter}2{Enter}{Up}{Home}{Backspace}
[expected]
 +          1,00|
 +          2,00|
|
|
[caret]
2,0
