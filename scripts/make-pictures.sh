#!/bin/bash
# Redraws the three section pictures in resources/ (needs ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/../resources"
# A flat rectangle in the section's colour with a thin shaded blue-grey edge, in the colours a GIF of
# it holds, written as PNG: Qt reads PNG itself, without loading an image plugin at start.
panel() {
    local file=$1 w=$2 h=$3 fill=$4
    convert -size "${w}x${h}" xc:"$fill" -fill none \
        -stroke '#7D8CA3' -draw "rectangle 0,0 $((w - 1)),$((h - 1))" \
        -stroke '#A9B6C9' -draw "rectangle 1,1 $((w - 2)),$((h - 2))" \
        -stroke '#D9E0EA' -draw "line 2,2 $((w - 3)),2" -draw "line 2,2 2,$((h - 3))" gif:- |
        convert gif:- -strip "png24:$file"
}
panel paneluse.png 203 250 '#CEE7FF'
panel paneltot.png 210 88 '#CECEFF'
panel paneldebt.png 210 160 '#E7CEFF'
