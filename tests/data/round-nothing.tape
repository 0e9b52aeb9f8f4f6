# Without rounding every decimal is shown and the number column widens to fit it.
[settings]
roundResults = false
[input]
+ 1,005|
+ 2,0041|
------------|
+ 0|
[expected]
 +          1,005|
 +          2,0041|
 ---------------|
 +          3,0091|
