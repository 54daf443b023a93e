# Drives gasline on an X display as a user would: keys and clicks by xdotool, windows found
# by their titles. Sourced by scripts/test-windows-installer.sh, which sets DISPLAY, `fail`,
# `work` and `root`. The program's forms have fixed geometry, so a control is clicked at
# its place in the main window's client area.

readonly main_title="Расчет диаметра газопровода согласно СП 42-101-2003"
readonly check_title="Проверка по СП 42-101-2003"
readonly help_title="Помощь"
readonly info_title="Quillet Info"

# Places in the main window's client area, under its menu bar (see src/app/main_window.cpp,
# src/pages/diameter/ and src/pages/velocity/velocity_result_group.cpp). The menu bar is
# 18 pixels high under Wine and under Linux alike; every place is the middle of a control
# at least 20 pixels high, so a few pixels either way still hit it.
readonly menu_height=18
readonly calculate_button="62 287"
readonly diameter_tab="90 15"
readonly velocity_tab="230 15"
readonly category_list="154 72"
readonly material_list="219 192"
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

# Clicks at a place of the main window's client area, below its menu bar. Without a window
# manager the X window of a top-level form is its client area, under Wine and Linux alike.
click_in_main() { # window id, "x y"
    local window="$1" x y X Y
    read -r x y <<<"$2"
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^[XY]=')"
    xdotool mousemove --sync $((X + x)) $((Y + menu_height + y)) click 1
    sleep 0.5
}

# Chooses the first item of a drop-down list of the main window: a click opens it, the
# keys pick the first line.
choose_first_item() { # window id, "x y"
    click_in_main "$1" "$2"
    xdotool key Home Return
    sleep 0.3
}

# Keys go to the window that has the focus; without a window manager it is given by hand.
press_key_in() { # window id, key
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key "$2"
}

# Waits up to half a minute for a program started in the background to end; one that does
# not is ended and the answer is no.
wait_for_exit() { # process id
    for _ in $(seq 150); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.2
    done
    kill "$1" 2>/dev/null || true
    return 1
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

# Starts the program in a folder, computes the diameter page for the first category and
# material with the start values, then the velocity page, prints the report, opens the check
# window and writes its note, opens the help, and closes the program.
drive_program() { # working folder, program as a command line
    local folder="$1" name main
    name="$(basename "$folder")"
    shift
    (cd "$folder" && exec "$@" >"$folder/program.log" 2>&1) &
    local program=$!
    if ! main="$(wait_for_window "$main_title" 120)"; then
        fail "$name: the main window did not show"
        tail -5 "$folder/program.log"
        return
    fi
    # The splash takes a few seconds; the main window takes input after it.
    sleep 6

    choose_first_item "$main" "$category_list"
    choose_first_item "$main" "$material_list"
    click_in_main "$main" "$calculate_button"
    screenshot "$name-diameter"
    click_in_main "$main" "$velocity_tab"
    click_in_main "$main" "$calculate_button"
    click_in_main "$main" "$print_button"
    wait_for_file "$folder/Отчет.doc" 60 || fail "$name: \"Вывод на печать\" wrote no Отчет.doc"
    screenshot "$name-velocity"

    press_key_in "$main" F2
    local check
    if check="$(wait_for_window "$check_title" 30)"; then
        sleep 1
        screenshot "$name-check"
        write_note "$check" "$folder"
        close_window "$check" "$check_title"
    else
        fail "$name: F2 opened no check window"
    fi

    press_key_in "$main" F1
    local help
    if help="$(wait_for_window "$help_title" 30)"; then
        sleep 1
        screenshot "$name-help"
        close_window "$help" "$help_title"
    else
        fail "$name: F1 opened no help window"
    fi

    if [ "$name" != windows ]; then
        # Without a window manager nothing closes an X11 window by a key; the Linux program
        # is only the reference for the report.
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
        return
    fi
    press_key_in "$main" alt+F4
    wait_for_exit "$program" || fail "$name: the program did not end when its main window was closed"
}

# Closes a window of the program under Wine with Alt+F4, as a user would (under Linux
# there is no window manager to do it: the window stays).
close_window() { # window id, title
    [ "$name" = windows ] || return 0
    press_key_in "$1" alt+F4
    wait_for_no_window "$2" 10 || fail "$name: Alt+F4 left \"$2\" open"
}

# The save dialog the note asks with starts in the working folder with the note's name:
# Return takes it.
accept_save_dialog() {
    local dialog
    dialog="$(wait_for_window "Сохранить расчетную записку" 30)" || { fail "the note asked for no file"; return; }
    sleep 1
    screenshot "$name-save-dialog"
    press_key_in "$dialog" Return
}

# The check window's note, written into the working folder.
write_note() { # check window id, folder
    press_key_in "$1" ctrl+s
    accept_save_dialog
    wait_for_file "$2/Расчетная записка.pdf" 60 || fail "$(basename "$2"): the check window wrote no note"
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
    press_key_in "$box" Return
    wait_for_exit "$program" || { fail "/ih did not end when its box was closed"; return; }
    wait "$program" || code=$?
    [ "$code" -eq 0 ] || fail "/ih exited with $code"
}
