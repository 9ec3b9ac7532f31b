'it"s
"a\\"
/*/
int2 is_int print(int)
