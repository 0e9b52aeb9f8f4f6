# Undo and redo give back a result line the user changed, as it was changed.
[settings]
mode = desktop
style = fixed
roundLines = true
[keys]
6{Tab}{Enter}36{Tab}{Enter}{Click 3,8}7-{Ctrl+Z}{Ctrl+Shift+Z}
[expected]
 +          0,06    |
 +          0,36    |
 --------------- |
 -          4,27 |
 +          0,00|
|
