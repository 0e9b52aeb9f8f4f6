# Delete at the end of the last entry above a divider removes the divider and the result.
[keys]
1{Enter}2{Enter}{Up}{Up}{Up}{End}{Delete}
[expected]
 +          1,00|
 +          2,00|
|
[caret]
1,16
