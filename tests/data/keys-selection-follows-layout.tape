# A selection that starts on a line which is laid out anew when the caret leaves it stays inside it.
[settings]
decimalSeparator = .
thousandsSeparator = ,
decimals = 3
roundLines = true
[keys]
{KP.}{MR}{KP.}00i{Shift+Up}-
[expected]
 +              ?|
 - |
[caret]
1,3
