#!/usr/bin/env bash
# Checks that the generated report opens in a real word processor: writes "Отчет.doc" from
# the report template with the values of a Calculate with the start inputs, converts it with
# LibreOffice Writer to PDF and looks for the title and body values in the PDF.
# Not part of the default tests: LibreOffice is large and slow to start.
#
# usage: scripts/check-report-libreoffice.sh [OUTPUT_DIRECTORY]
# The report, the PDF, its text and a picture of page 1 stay in the output directory
# (default: build-report-check/out).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-report-check"
out="$(mkdir -p "${1:-$build/out}" && cd "${1:-$build/out}" && pwd)"

"$root/scripts/install-deps.sh" libreoffice-writer-nogui poppler-utils

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGASLINE_CORE_ONLY=ON \
    -DGASLINE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target gasline-text-resource gasline-report >/dev/null

rm -rf "$out/STR1" "$out/Отчет.doc" "$out/Отчет.pdf" "$out/Отчет.txt" "$out/page-1.png"
# The template exactly as the program carries it, then the report from it.
"$build/tools/gasline-text-resource" "$root/resources/texts/report_template.html" "$out/STR1"
"$build/tools/gasline-report" "$out/STR1" "$out"

# No import filter is forced: LibreOffice has to recognise the ".doc" as the HTML it is,
# as it does when the user opens the file.
soffice -env:UserInstallation="file://$out/profile" --headless --norestore --writer \
    --convert-to pdf:writer_pdf_Export --outdir "$out" "$out/Отчет.doc" >/dev/null 2>&1
pdf="$out/Отчет.pdf"
[ -s "$pdf" ] || { echo "FAIL: LibreOffice produced no PDF"; exit 1; }
pdftotext "$pdf" "$out/Отчет.txt"
pdftoppm -r 60 -png -f 1 -l 1 "$pdf" "$out/page"

title="$(pdfinfo "$pdf" | sed -n 's/^Title: *//p')"
text="$(tr -s '[:space:]' ' ' <"$out/Отчет.txt")"

failures=0
check() { # description, condition result
    if [ "$2" = yes ]; then
        echo "ok:   $1"
    else
        echo "FAIL: $1"
        failures=$((failures + 1))
    fi
}
contains() { case "$text" in *"$1"*) echo yes ;; *) echo no ;; esac; }

expected_title="1144 1 2 Сеть низкого давления 180 43.4807 41 250 Сталь Velumar 6.47 05.03.2026 12"
check "title: $title" "$([ "$title" = "$expected_title" ] && echo yes || echo no)"
body=(
    "Гидравлический расчет подводящего газопровода выполнен в соответствии с"
    "СП 42-101-2003 \"Общие положения по проектированию и строительству газораспределительных систем из металлических и полиэтиленовых труб\"."
    "Расчетные параметры:"
    "Максимальный расход газа – 1144 нм3/ч"
    "Категория сети – «Сеть низкого давления»"
    "Материал газопровода – «Сталь»"
    "Допустимые потери – 180 (даПа) МПа"
    "Удельные потери давления - 43.4807 Па/м"
    "Расчетная длина газопровода – 41 м"
    "Внутренний диаметр газопровода – 250 мм"
    "Скорость газа – 6.47 м/сек"
    "Расчет выполнил"
    "Velumar"
    "05.03.2026г."
)
for line in "${body[@]}"; do
    check "body: $line" "$(contains "$line")"
done
check "no placeholder left" "$(grep -Eq '\[[0-9]+\]' <<<"$text$title" && echo no || echo yes)"

echo "PDF: $pdf ($(pdfinfo "$pdf" | sed -n 's/^Pages: *//p') page(s)), page 1 as picture: $out/page-1.png"
if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
