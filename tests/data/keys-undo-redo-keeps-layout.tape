# Undo and redo give back the tape exactly as it was, even where a recalculation would lay lines out anew.
[settings]
decimals = 0
[keys]
0{Enter}5{Ctrl+Z}{Ctrl+Shift+Z}
[expected]
0|
5|
