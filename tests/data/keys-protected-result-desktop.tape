# In Desktop Calculator mode a digit typed into a result's number lands one space behind it.
[settings]
mode = desktop
[keys]
1{Enter}2{Enter}{Up}{Home}5
[expected]
 +          1,00|
 +          2,00|
 --------------- |
 +          3,00 5|
|
[caret]
3,18
