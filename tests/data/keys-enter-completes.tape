# Enter at the end of the second entry adds the divider and the result; the caret goes three lines down.
[keys]
2{Enter}3{Enter}
[expected]
 +          2,00|
 +          3,00|
 --------------- |
 +          5,00|
|
[caret]
4,0
[total]
5,00
