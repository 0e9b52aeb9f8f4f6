# Ctrl+0 behind a result names it m0; a second time the next result becomes m0a.
[keys]
1{Enter}2{Enter}{Up}{End}{Ctrl+0}{Ctrl+End}{Enter}3{Enter}4{Enter}{Up}{End}{Ctrl+0}
[expected]
 +          1,00|
 +          2,00|
 --------------- |
 +          3,00 = m0|
|
 +          3,00|
 +          4,00|
 --------------- |
 +          7,00 = m0a|
|
[caret]
8,22
