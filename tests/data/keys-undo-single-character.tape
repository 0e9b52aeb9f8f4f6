# Undoing back to a tape of one character restores that character, not what typing it would make.
[settings]
style = fixed
decimals = 0
[keys]
{Ctrl+Shift+KP*}{Ctrl+Shift+KP*}{Ctrl+Z}{Ctrl+Shift+Z}
[expected]
*|
