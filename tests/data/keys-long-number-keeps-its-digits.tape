# A number too long to carry the decimals keeps all its digits (zeros stand for the decimals that do not
# fit in 34 digits), and the calculation counts it.
[input]
|
[keys]
111111111111111111111111111111111+1{Enter}
[expected]
 +111.111.111.111.111.111.111.111.111.111.111,00|
 +          1,00|
 --------------- |
 +111.111.111.111.111.111.111.111.111.111.112,00|
|
[errors]
0 = 0
3 = 0
