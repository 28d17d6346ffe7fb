# Writes the picks of a pick file in pyGIMLi's "unified data format" (.sgt: a count and
# a list of shot and geophone points "x y", then a count and one pick per line "s g t",
# point numbers from 1, times in seconds) as companion pick files (.PIK) beside the shot
# records, one per shot, which the SEG-2 reader takes as a record's own first breaks.
#
#   awk -v records="1 3 4 5 6 7 8 9 10" -v folder=DIR -f sgt-to-pik.awk FILE.sgt
#
# records names the shot records (without .dat) in the order of their shots along the
# line; folder is where the .PIK files go. A .PIK file is a header line, then one line per
# pick: shot, pick number, receiver position (m), time (ms).
BEGIN {
    shots = split(records, record, " ")
    stage = "points"
}
/^#/ { next }
NF == 0 { next }
stage == "points" && points == "" { points = $1 + 0; next }
stage == "points" { x[++seen] = $1; if (seen == points) stage = "count"; next }
stage == "count" { stage = "picks"; next }
stage == "picks" {
    s = $1 + 0
    if (!(s in count)) {
        order[++found] = s
        count[s] = 0
    }
    n = ++count[s]
    g[s, n] = $2 + 0
    t[s, n] = $3 * 1000
}
END {
    if (found != shots) {
        printf "sgt-to-pik: %d shots in the file, %d records named\n", found, shots > "/dev/stderr"
        exit 1
    }
    # The shots by position along the line (insertion sort: plain awk has no sort).
    for (i = 2; i <= found; ++i)
        for (j = i; j > 1 && x[order[j]] < x[order[j - 1]]; --j) {
            k = order[j]; order[j] = order[j - 1]; order[j - 1] = k
        }
    for (i = 1; i <= found; ++i) {
        s = order[i]
        file = folder "/" record[i] ".PIK"
        printf "Shot Pick Position Time(ms), shot at %s m\n", x[s] > file
        for (n = 1; n <= count[s]; ++n)
            printf "%d %d %s %.3f\n", i, n, x[g[s, n]], t[s, n] > file
        close(file)
    }
}
