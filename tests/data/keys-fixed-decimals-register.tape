# Fixed decimals: digits enter from the right like on a cash register.
[settings]
style = fixed
[keys]
+123
[expected]
 +          1,23 |
|
[caret]
0,16
