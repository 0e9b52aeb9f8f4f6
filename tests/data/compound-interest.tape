# Variables with brackets and powers feed a calculation; changing one of them recalculates it.
[input]
InterestRate = 3,5|
Years = 10|
Factor = (1 + InterestRate/100) ^ Years|
+ 100,00|
* Factor|
---------------|
+ 0 = Balance|
[edit]
1: Years = 20|
[expected]
InterestRate = 3,5|
Years = 20|
Factor = (1 + InterestRate/100) ^ Years|
 +        100,00|
 *        Factor|
 ---------------|
 +        198,98 = Balance|
[errors]
6 = 0
[total]
198,98
