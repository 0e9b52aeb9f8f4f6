# A '-' typed behind a lone operator stays: it becomes the sign of the coming number.
[keys]
+-
[expected]
+-|
[caret]
0,2
