+ 255,50
- 66,00
-----------
+ 0
+ 33,70 This is an example comment
-----------
+ 0
