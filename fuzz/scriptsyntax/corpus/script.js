function start()
{
    var a = "x\"y"; // note
    /* open
    still */ b = 3.14 # rest
}
