# With inputs rounded, entries are shown and calculated with the tape's decimals.
[settings]
roundLines = true
[input]
+ 1,005|
+ 2,004|
------------|
+ 0|
[expected]
 +          1,01|
 +          2,00|
 ---------------|
 +          3,01|
