# Drives gasline on an X display as a user would: keys and clicks by xdotool, windows found
# by their titles. Sourced by scripts/test-windows-installer.sh, which sets DISPLAY, `fail`,
# `work` and `root`. The program's forms have fixed geometry, so a control is clicked at
# its place in the main window's client area.

readonly main_title="Расчет диаметра газопровода согласно СП 42-101-2003"
readonly check_title="Проверка по СП 42-101-2003"
readonly help_title="Помощь"
readonly info_title="Quillet Info"

# Places in the main window's client area, under its menu bar (see src/app/main_window.cpp
# and src/pages/velocity/velocity_result_group.cpp).
readonly calculate_button="62 287"
readonly velocity_tab="230 15"
readonly print_button="149 406"

# Waits for a visible window whose title is exactly the given one; prints its id.
wait_for_window() { # title [seconds]
    local title="$1" tries=$((${2:-60} * 5)) id
    for _ in $(seq "$tries"); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)"
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    echo "no window titled \"$title\" appeared" >&2
    return 1
}

# Waits until no visible window has the given title.
wait_for_no_window() { # title [seconds]
    local tries=$((${2:-30} * 5))
    for _ in $(seq "$tries"); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# Clicks at a place of the main window's client area, below its menu bar.
click_in_main() { # window id, "x y"
    local window="$1" x y
    read -r x y <<<"$2"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --sync $((X + x)) $((Y + menu_height + y)) click 1
}

# Waits until a file exists and has stopped growing.
wait_for_file() { # path [seconds]
    local tries=$((${2:-60} * 5)) size=-1
    for _ in $(seq "$tries"); do
        if [ -s "$1" ]; then
            local now
            now="$(stat -c %s "$1")"
            [ "$now" = "$size" ] && return 0
            size="$now"
        fi
        sleep 0.2
    done
    return 1
}

screenshot() { # name
    [ -n "${GASLINE_SCREENSHOTS:-}" ] || return 0
    mkdir -p "$GASLINE_SCREENSHOTS"
    import -window root "$GASLINE_SCREENSHOTS/$1.png"
}

# Starts the program in a folder, computes both pages with their start values, prints the
# report, opens the check window and writes its note, opens the help, and closes it all.
drive_program() { # working folder, program as a command line
    local folder="$1" main
    shift
    (cd "$folder" && exec "$@" >"$folder/program.log" 2>&1) &
    local program=$!
    main="$(wait_for_window "$main_title" 120)" || { fail "the main window did not show"; return; }
    # The splash takes a few seconds; the main window takes input after it.
    sleep 6
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    screenshot "$(basename "$folder")-start"

    click_in_main "$main" "$calculate_button"
    sleep 1
    screenshot "$(basename "$folder")-diameter"
    click_in_main "$main" "$velocity_tab"
    sleep 1
    click_in_main "$main" "$calculate_button"
    sleep 1
    click_in_main "$main" "$print_button"
    wait_for_file "$folder/Отчет.doc" 60 || fail "\"Вывод на печать\" wrote no Отчет.doc in $(basename "$folder")"
    screenshot "$(basename "$folder")-velocity"

    xdotool key --window "$main" F2
    local check
    check="$(wait_for_window "$check_title" 30)" || fail "F2 opened no check window"
    if [ -n "${check:-}" ]; then
        screenshot "$(basename "$folder")-check"
        write_note "$check" "$folder"
        xdotool windowclose "$check" 2>/dev/null || xdotool key --window "$check" alt+F4
    fi

    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key --window "$main" F1
    local help
    help="$(wait_for_window "$help_title" 30)" || fail "F1 opened no help window"
    [ -z "${help:-}" ] || screenshot "$(basename "$folder")-help"

    xdotool windowclose "$main" 2>/dev/null || xdotool key --window "$main" alt+F4
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$program" 2>/dev/null; then
        fail "the program did not end when its main window was closed"
        kill "$program" 2>/dev/null || true
    fi
}

# The note button of the check window writes "Расчетная записка.pdf" in the folder.
write_note() { # check window id, folder
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    # The note button is the window's default action for the keyboard: Tab to it, Space.
    xdotool key --window "$1" --delay 50 End
    note_button_press "$1"
    wait_for_file "$2/Расчетная записка.pdf" 60 || fail "the check window wrote no note in $(basename "$2")"
}

# Report bytes must be the same but for the date of the day (DD.MM.YYYY) they carry.
compare_reports() { # linux report, windows report
    if [ ! -s "$1" ] || [ ! -s "$2" ]; then
        fail "a report is missing (Linux: $1, Windows: $2)"
        return
    fi
    local date_pattern='[0-3][0-9]\.[01][0-9]\.[12][0-9][0-9][0-9]'
    if cmp -s <(sed "s/$date_pattern/DD.MM.YYYY/g" "$1") <(sed "s/$date_pattern/DD.MM.YYYY/g" "$2"); then
        echo "same: Отчет.doc under Linux and under Wine ($(stat -c %s "$2") bytes, the date apart)"
    else
        fail "Отчет.doc differs between Linux and Wine"
        cmp <(sed "s/$date_pattern/DD.MM.YYYY/g" "$1") <(sed "s/$date_pattern/DD.MM.YYYY/g" "$2") | head -3 || true
    fi
}

check_note() { # note
    [ -s "$1" ] || { fail "no note written under Wine"; return; }
    local text
    text="$(pdftotext -layout "$1" - 2>/dev/null || true)"
    for expected in "СП 42-101-2003" "Re =" "λ"; do
        grep -qF -- "$expected" <<<"$text" || fail "the note written under Wine lacks \"$expected\""
    done
    echo "note under Wine: $(stat -c %s "$1") bytes, $(wc -l <<<"$text") lines of text"
}

# "/ih" shows its box, and the program exits with 0 once it is closed.
check_info_box() { # program as a command line
    "$@" /ih &
    local program=$! box code=0
    box="$(wait_for_window "$info_title" 60)" || { fail "/ih showed no box"; kill "$program"; return; }
    screenshot windows-ih
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key --window "$box" Return
    wait "$program" || code=$?
    [ "$code" -eq 0 ] || fail "/ih exited with $code"
}
