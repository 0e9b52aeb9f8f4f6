# In Text Editor mode nothing is formatted or calculated.
[settings]
mode = text
[keys]
1{Enter}+ 2{Enter}---{Tab}x
[expected]
1|
+ 2|
--- x|
[caret]
2,5
