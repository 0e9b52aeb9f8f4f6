# An operator typed behind a number finishes the entry and opens the next line with it.
[keys]
255,50-
[expected]
 +        255,50|
 - |
[caret]
1,3
