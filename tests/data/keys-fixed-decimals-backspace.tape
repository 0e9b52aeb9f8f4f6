# Fixed decimals: Backspace shifts the number to the right.
[settings]
style = fixed
[keys]
+123{Backspace}
[expected]
 +          0,12 |
|
[caret]
0,16
