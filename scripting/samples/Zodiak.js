// Zodiak: a band of twelve, one bar for each sign of the zodiac.
//
// The middle line is the simple average of the last twelve closes, the
// band two standard deviations around it. The sign the sun stands in on
// the newest visible bar is written in the corner.
Zodiak.fullName = "Zodiak Band";

var signs = ["Capricom", "Aquarius", "Pisces", "Aries", "Taurus", "Gemini",
             "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius"];
// The day of the year (from 1) on which each sign above begins.
var firstDays = [1, 20, 50, 80, 110, 141, 172, 204, 235, 266, 296, 326, 356];

function signOf(day) {
    var start = Date.UTC(day.getUTCFullYear(), 0, 1);
    var dayOfYear = Math.floor((day.getTime() - start) / 86400000) + 1;
    for (var s = 12; s >= 0; --s) {
        if (dayOfYear >= firstDays[s])
            return signs[s % 12];
    }
    return signs[0];
}

function init() {
    with (Zodiak) {
        label = "Zodiak";
        createParameter("Period", 12);
        createParameter("Width", 2);
        createBuffer("Middle");
        setBufferColor("Middle", "#FFD700");
        createBuffer("Upper");
        setBufferColor("Upper", "#4080FF");
        createBuffer("Lower");
        setBufferColor("Lower", "#4080FF");
        setAutoChangeMaxMin("Upper", "Lower");
    }
}

function start() {
    with (Zodiak) {
        var period = parameter("Period");
        var width = parameter("Width");
        var closes = close();
        var middle = sma(period, closes);
        var deviation = stdDev(period, closes);
        var upper = [];
        var lower = [];
        for (var i = 0; i < middle.length; ++i) {
            var d = i < deviation.length ? deviation[i] : 0;
            upper.push(middle[i] + width * d);
            lower.push(middle[i] - width * d);
        }
        setBufferData("Middle", middle);
        setBufferData("Upper", upper);
        setBufferData("Lower", lower);
    }
}

function draw() {
    with (Zodiak) {
        var n = numberOfQuotes();
        if (n == 0)
            return;
        var last = firstVisiblePosition() + numberOfVisibleQuotes() - 1;
        if (last >= n)
            last = n - 1;
        var sign = signOf(date(last));
        Painter.setPenColor("#FFD700");
        Painter.drawText(4, 14, sign);
        Painter.drawImage(4, 18, 24, 24, Image.zodiac(sign));
    }
}

function deinit() {
}
