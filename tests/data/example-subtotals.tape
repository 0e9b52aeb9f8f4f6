# The adding machine: a divider ends a calculation, the line below receives the result and
# starts the next calculation, so subtotals chain. Comments follow the number.
[input]
+ 255,50|
- 66,00|
-----------|
+ 0|
+ 33,70 This is an example comment|
-----------|
+ 0|
[expected]
 +        255,50|
 -         66,00|
 ---------------|
 +        189,50|
 +         33,70 This is an example comment|
 ---------------|
 +        223,20|
[total]
223,20
