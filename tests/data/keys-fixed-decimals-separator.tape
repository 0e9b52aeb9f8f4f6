# Fixed decimals: the separator makes the digits typed so far the integer part.
[settings]
style = fixed
[keys]
+5,
[expected]
 +          5,00 |
|
[caret]
0,16
