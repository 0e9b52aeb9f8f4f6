# On a line holding only an operator, another operator replaces it.
[keys]
+*
[expected]
*|
[caret]
0,1
