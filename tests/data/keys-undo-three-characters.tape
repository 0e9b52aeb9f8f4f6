# Three characters undone three times: back to the empty tape.
[keys]
abc{Ctrl+Z}{Ctrl+Z}{Ctrl+Z}
[expected]
|
[caret]
0,0
