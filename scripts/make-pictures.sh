#!/bin/bash
# Redraws the three section pictures in resources/ (needs ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/../resources"
# A flat rectangle in the section's colour with a thin shaded blue-grey edge.
panel() {
    local file=$1 w=$2 h=$3 fill=$4
    convert -size "${w}x${h}" xc:"$fill" -fill none \
        -stroke '#7D8CA3' -draw "rectangle 0,0 $((w - 1)),$((h - 1))" \
        -stroke '#A9B6C9' -draw "rectangle 1,1 $((w - 2)),$((h - 2))" \
        -stroke '#D9E0EA' -draw "line 2,2 $((w - 3)),2" -draw "line 2,2 2,$((h - 3))" "$file"
}
panel paneluse.gif 203 250 '#CEE7FF'
panel paneltot.gif 210 88 '#CECEFF'
panel paneldebt.gif 210 160 '#E7CEFF'
