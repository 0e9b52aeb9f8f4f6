# Errors land on the lines they concern; a failed calculation shows zero with "Invalid calculation".
[input]
+ 100|
+ 19%|
* 2|
------------|
+ 0|
|
* 5|
+ 5|
------------|
+ 0|
|
+ 5|
------------|
+ 0|
[edit]
11: + 19%|
[expected]
 +        100,00|
 +         19,00% | 19,00 |
 *          2,00|
 ---------------|
 +          0,00|
|
 *          5,00|
 +          5,00|
 ---------------|
 +          0,00|
|
 +         19,00% | 19,00 |
 ---------------|
 +          0,00|
[errors]
1 = 15
4 = 3
6 = 12
9 = 3
11 = 9
13 = 3
[total]
0,00
