# fish completion for tessaron. --port completes COM names, then the devices and stable names
# `tessaron --list-ports` finds.
function __tessaron_port
    set -l token (commandline -ct)
    set -l listing (tessaron --list-ports --json 2>/dev/null)
    if string match -q '*=*' -- $token
        set -l com (string split -m 1 = -- $token)[1]
        for device in (string match -r -a -g '"(?:device|stable_name)":"([^"]*)"' -- $listing)
            echo $com=$device
        end
    else
        for com in (string match -r -a -g '"(COM[0-9]+)"' -- $listing) COM1 COM2 COM3 COM4
            echo $com=
        end | sort -u
    end
end

complete -c tessaron -f -a '(__fish_complete_suffix .QR3; __fish_complete_suffix .qr3)'
complete -c tessaron -l headless -d 'run FILE without any window'
complete -c tessaron -l print-config -d 'print every saved member of FILE'
complete -c tessaron -l new -d 'write a new configuration file'
complete -c tessaron -l set -d 'change members of FILE'
complete -c tessaron -l convert -d 'read IN, write OUT in the current format'
complete -c tessaron -l replay -F -d 'feed captured bytes through CONFIG'
complete -c tessaron -l list-ports -d 'list the serial devices'
complete -c tessaron -l json -d 'the port list as JSON'
complete -c tessaron -l port -x -a '(__tessaron_port)' -d 'use this device for a COM name'
complete -c tessaron -l mqtt -x -a 'mqtt:// mqtts://' -d 'publish every record to an MQTT broker'
complete -c tessaron -l db -x -a 'sqlite:// postgresql://' -d 'write every record into a database'
complete -c tessaron -l no-reconnect -d 'do not reopen a device that comes back'
complete -c tessaron -l on-log-error -x -a 'retry exit' -d 'what a failed log write does'
complete -c tessaron -l keystrokes -x -a 'x11 wayland' -d 'which desktop the keystrokes and hot keys go to'
complete -c tessaron -l now -x -d 'start the replay clock here'
complete -c tessaron -l decimal-separator -x -a '. ,' -d 'the decimal separator of the replay'
complete -c tessaron -s V -l version -d 'print the version'
complete -c tessaron -s h -l help -d 'print the usage'
