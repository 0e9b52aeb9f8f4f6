# Typing into a result in Desktop Calculator mode moves behind it; a recalculation that lays the line
# out anew keeps the caret on it.
[settings]
mode = desktop
style = fixed
decimals = 1
[keys]
,140,,00010x.0{Shift+Left}{MR}{Shift+KP-}-/{Shift+KP+}-000x{Enter}0+x{Enter}{Shift+KP-}--r
{Click 3,8}{Click 3,8}{Click 3,8}{Click 3,8}{Click 3,8}{Ctrl+5},
[expected]
 -140.000.001,0 x.0,0|
 -140.000.001,0|
 -------------- |
 -280.000.002,0 |
 +280.000.002,0|
 -280.000.002,0|
 +          0,0 x|
 -------------- |
 -280.000.002,0|
 +-280.000.002,0|
 +          0,0 x|
 -------------- |
 -560.000.004,0|
 -          0,0 r|
[caret]
3,16
