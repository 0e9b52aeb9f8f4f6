# MR puts the memory value on an empty line as an entry.
[keys]
5{Enter}6{Enter}{M+}{M+}{MR}{Enter}
[expected]
 +          5,00|
 +          6,00|
 --------------- |
 +         11,00|
 +         22,00|
 --------------- |
 +         33,00|
|
[caret]
7,0
[memory]
22,00
[total]
33,00
