# CE empties the entry and drops a selection that was made in it.
[settings]
mode = desktop
style = fixed
decimalSeparator = .
thousandsSeparator = ,
decimals = 0
[keys]
,{Shift+Left}{CE}
[expected]
|
[caret]
0,0
