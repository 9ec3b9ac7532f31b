// Moon: where each bar stands in the lunar month, as an oscillator.
//
// The phase runs from new moon (0) through full moon to the next new moon
// over 29.53 days; the line is the cosine of that angle scaled to -100
// (new moon) .. +100 (full moon). A second line smooths the closes' daily
// change over a quarter month, so the two can be compared by eye.
Moon.fullName = "Moon Phase";

function init() {
    with (Moon) {
        label = "Moon";
        createParameter("Smoothing", 7);
        createBuffer("Phase");
        setBufferColor("Phase", "#C0C0FF");
        createBuffer("Change");
        setBufferColor("Change", "#FFA000");
        setBufferDrawStyle("Change", DrawStyle.HISTOGRAM);
        addLevel(50, "#808080");
        addLevel(-50, "#808080");
        setMax(110);
        setMin(-110);
    }
}

// A new moon of January 2000, in milliseconds since 1970 (UTC).
var knownNewMoon = Date.UTC(2000, 0, 6, 18, 14);
var synodicMonth = 29.530588;
var dayMillis = 86400000;

function phaseOf(day) {
    var days = (day.getTime() - knownNewMoon) / dayMillis;
    var phase = (days / synodicMonth) % 1;
    return phase < 0 ? phase + 1 : phase;
}

function start() {
    with (Moon) {
        var n = numberOfQuotes();
        var phase = [];
        var change = [0];
        for (var i = 0; i < n; ++i) {
            phase.push(-100 * Math.cos(2 * Math.PI * phaseOf(date(i))));
            if (i > 0) {
                var before = close(i - 1);
                change.push(before != 0 ? 1000 * (close(i) - before) / before : 0);
            }
        }
        setBufferData("Phase", phase);
        setBufferData("Change", ema(parameter("Smoothing"), n > 0 ? change : []));
    }
}

function draw() {
    with (Moon) {
        var n = numberOfQuotes();
        if (n == 0)
            return;
        var last = firstVisiblePosition() + numberOfVisibleQuotes() - 1;
        if (last >= n)
            last = n - 1;
        var p = phaseOf(date(last));
        Painter.setPenColor("#C0C0FF");
        Painter.drawText(4, 14, "Moon " + Math.round(p * 100) + "%");
        Painter.drawImage(4, 18, 24, 24, Image.planet("Moon"));
    }
}

function deinit() {
}
