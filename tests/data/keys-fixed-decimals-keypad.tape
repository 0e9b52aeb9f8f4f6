# Fixed decimals with the keypad's operators.
[settings]
style = fixed
[keys]
{KP+}12{KP+}3{Enter}
[expected]
 +          0,12 |
 +          0,03 |
 --------------- |
 +          0,15|
|
[caret]
4,0
[total]
0,15
