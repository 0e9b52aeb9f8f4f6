# A digit typed into a result's number is refused in Calculator mode.
[keys]
1{Enter}2{Enter}{Up}{Home}5
[expected]
 +          1,00|
 +          2,00|
 --------------- |
 +          3,00|
|
[caret]
3,0
