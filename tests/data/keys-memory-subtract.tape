# M- on the empty line below a finished calculation subtracts its result from the memory.
[keys]
5{Enter}6{Enter}{Ctrl+-}
[expected]
 +          5,00|
 +          6,00|
 --------------- |
 +         11,00|
|
[caret]
4,0
[memory]
-11,00
