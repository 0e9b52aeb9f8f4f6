# A result line shows its sign as the operator and its number without sign.
[input]
+ 5|
- 8|
------------|
+ 8|
- 5|
------------|
+ 0|
[expected]
 +          5,00|
 -          8,00|
 ---------------|
 -          3,00|
 -          5,00|
 ---------------|
 -          8,00|
[total]
-8,00
