# Desktop Calculator: the operator typed behind a number becomes that line's operator.
[settings]
mode = desktop
[keys]
5+3+{Enter}
[expected]
 +          5,00|
 +          3,00|
 --------------- |
 +          8,00|
 |
[caret]
4,0
[total]
8,00
