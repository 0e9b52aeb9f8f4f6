# Enter inside a calculation of three entries splits it; the upper part is completed on its own.
[keys]
1+2+3{Enter}{Up}{Up}{Up}{Up}{End}{Enter}
[expected]
 +          1,00|
 +          2,00|
 --------------- |
 +          3,00|
|
|
 +          3,00|
 --------------- |
 +          3,00|
|
[caret]
4,0
[total]
6,00
