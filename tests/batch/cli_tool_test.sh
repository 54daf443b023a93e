#!/usr/bin/env bash
# Runs the built gasline-cli as a process: exit statuses and standard error, and the
# progress bar only when standard error is a terminal (a pseudo-terminal made by script;
# the check is skipped, status 77, on a machine that cannot make one).
#   cli_tool_test.sh TOOL CHECK
set -uo pipefail
tool="$1"
check="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A table whose second row arrives a second after the first, so that the run lasts longer
# than the bar's delay.
slow_table() {
    printf 'category,material\n0,steel\n'
    sleep 1
    printf '0,pe\n'
}

case "$check" in
exit_statuses)
    printf 'category,material\n0,steel\n3,pe\n' >"$work/good.csv"
    printf 'category,material\n0,steel\n0,copper\n' >"$work/bad.csv"
    printf 'category,materiel\n0,steel\n' >"$work/unknown.csv"
    "$tool" "$work/good.csv" >"$work/out" 2>"$work/err"
    [ $? -eq 0 ] || fail "good table: status $?"
    [ -s "$work/err" ] && fail "good table wrote to standard error: $(cat "$work/err")"
    [ "$(wc -l <"$work/out")" -eq 3 ] || fail "good table: $(cat "$work/out")"
    "$tool" "$work/bad.csv" >"$work/out" 2>"$work/err"
    [ $? -eq 1 ] || fail "bad row: wrong status"
    grep -q 'строка 3: неизвестный материал «copper»' "$work/out" || fail "bad row: $(cat "$work/out")"
    "$tool" <"$work/unknown.csv" >"$work/out" 2>"$work/err"
    [ $? -eq 2 ] || fail "unknown column: wrong status"
    grep -q '«materiel»' "$work/err" || fail "unknown column not named: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "unknown column: output written"
    "$tool" "$work/none.csv" >"$work/out" 2>"$work/err"
    [ $? -eq 2 ] || fail "missing file: wrong status"
    ;;
russian_table)
    # As a Russian-locale spreadsheet saves it: Windows-1251, semicolons, decimal commas,
    # Russian column names with units; the failing section names its line.
    printf 'Участок;Категория;Материал;Расход, нм3/ч;ДЛИНА (м)\nВвод 1;0;Сталь;1144;41\nОшибка;2;pe;60000;\n' |
        iconv -f UTF-8 -t WINDOWS-1251 >"$work/ru.csv"
    "$tool" "$work/ru.csv" >"$work/out" 2>"$work/err"
    [ $? -eq 1 ] || fail "Russian table: wrong status, $(cat "$work/err")"
    grep -q '^Ввод 1;0;Сталь;1144;41;200,64;250;' "$work/out" || fail "Russian table: $(cat "$work/out")"
    grep -q ';строка 3: Расчетный диаметр вне стандартного ряда$' "$work/out" ||
        fail "calculation error without its line: $(cat "$work/out")"
    # A workbook is refused by its first bytes, whatever its name.
    printf 'PK\003\004\024\000\006\000' >"$work/book.csv"
    printf '\320\317\021\340\241\261\032\341' >"$work/old.xls"
    "$tool" "$work/book.csv" >"$work/out" 2>"$work/err"
    [ $? -eq 2 ] || fail "xlsx: wrong status"
    grep -q 'это книга Excel или OpenDocument (.xlsx, .ods), сохраните лист как CSV' "$work/err" ||
        fail "xlsx: $(cat "$work/err")"
    "$tool" <"$work/old.xls" >"$work/out" 2>"$work/err"
    [ $? -eq 2 ] || fail "xls: wrong status"
    grep -q 'это книга Excel 97–2003 (.xls), сохраните лист как CSV' "$work/err" || fail "xls: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "workbook: output written"
    ;;
progress_on_terminal)
    # script runs its command through $SHELL, which may be sh or unset; sh passes on no bash
    # functions, so the run is a script file of its own. Standard output goes to a file; what
    # script records is standard error alone.
    if ! script -qec true /dev/null >"$work/probe" 2>&1; then
        echo "SKIP: no pseudo-terminal on this machine: $(cat "$work/probe")"
        exit 77
    fi
    {
        declare -f slow_table
        printf 'slow_table | %q >%q\n' "$tool" "$work/out"
    } >"$work/run.sh"
    script -qec "bash $(printf %q "$work/run.sh")" /dev/null >"$work/terminal" 2>&1 ||
        fail "the run under a terminal failed: $(cat "$work/terminal")"
    grep -q 'сечений: 2' "$work/terminal" || fail "no progress bar on the terminal: $(cat "$work/terminal")"
    [ "$(wc -l <"$work/out")" -eq 3 ] || fail "output under a terminal: $(cat "$work/out")"
    ;;
no_progress_in_a_pipe)
    slow_table | "$tool" >"$work/out" 2>"$work/err" || fail "the run failed"
    [ -s "$work/err" ] && fail "standard error is not a terminal but got: $(cat "$work/err")"
    [ "$(wc -l <"$work/out")" -eq 3 ] || fail "output: $(cat "$work/out")"
    ;;
same_file_through_standard_input)
    printf 'category,material\n0,steel\n' >"$work/table.csv"
    cp "$work/table.csv" "$work/copy.csv"
    "$tool" --output "$work/table.csv" <"$work/table.csv" >"$work/out" 2>"$work/err"
    [ $? -eq 2 ] || fail "output onto standard input's file: wrong status"
    grep -q 'это файл входа' "$work/err" || fail "not refused as the input: $(cat "$work/err")"
    cmp -s "$work/table.csv" "$work/copy.csv" || fail "the input table was changed: $(cat "$work/table.csv")"
    ;;
endless_network_input)
    # Read up to the bound and refused; with less memory than the bound, refused as well,
    # not aborted.
    "$tool" network /dev/zero >"$work/out" 2>"$work/err"
    [ $? -eq 2 ] || fail "endless input: wrong status"
    grep -q 'больше 256 МБ' "$work/err" || fail "endless input not named: $(cat "$work/err")"
    # A build under AddressSanitizer reserves terabytes of address space for its shadow at
    # start, so a bound on the address space ends it before main; that build skips this part.
    if [ -z "${GASLINE_SANITIZED:-}" ]; then
        (ulimit -v 150000 && "$tool" network /dev/zero) >"$work/out" 2>"$work/err"
        [ $? -eq 2 ] || fail "out of memory: wrong status"
        grep -q 'не хватает памяти' "$work/err" || fail "out of memory not named: $(cat "$work/err")"
    fi
    ;;
interrupted_output)
    # Stopped while the table still arrives, the run leaves nothing beside its output.
    # SIGTERM: a command started in the background of a script ignores SIGINT.
    "$tool" --output "$work/result.csv" < <(slow_table) >"$work/out" 2>"$work/err" &
    for _ in $(seq 50); do
        [ -e "$work/result.csv.0.tmp" ] && break
        sleep 0.02
    done
    [ -e "$work/result.csv.0.tmp" ] || fail "no output under way to interrupt"
    kill -TERM $!
    wait $!
    status=$?
    [ $status -eq 143 ] || fail "interrupted: status $status"
    [ -z "$(ls "$work" | grep -v '^out$\|^err$')" ] || fail "left behind: $(ls "$work")"
    ;;
full_disk)
    # A small file system of its own that fills up half-way through the output; only where
    # one can be mounted (root, or a user namespace that allows it).
    mkdir "$work/small"
    if ! mount -t tmpfs -o size=64k tmpfs "$work/small" 2>"$work/probe"; then
        echo "SKIP: cannot mount a small file system here: $(cat "$work/probe")"
        exit 77
    fi
    trap 'umount "$work/small"; rm -rf "$work"' EXIT
    printf 'the previous result\n' >"$work/small/out.csv"
    {
        printf 'name,category,material\n'
        for ((i = 0; i < 4000; ++i)); do printf 'section %d,0,steel\n' "$i"; done
    } >"$work/table.csv"
    "$tool" --output "$work/small/out.csv" "$work/table.csv" >"$work/out" 2>"$work/err"
    [ $? -eq 2 ] || fail "full disk: wrong status"
    grep -q 'не удалось записать результат: на диске не хватает места' "$work/err" ||
        fail "full disk not named: $(cat "$work/err")"
    [ "$(cat "$work/small/out.csv")" = "the previous result" ] || fail "the previous output was changed"
    [ "$(ls "$work/small")" = "out.csv" ] || fail "left behind: $(ls "$work/small")"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "ok: $check"
