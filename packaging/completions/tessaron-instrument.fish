# fish completion for tessaron-instrument.
complete -c tessaron-instrument -f
complete -c tessaron-instrument -l interval -x -d 'time between readings (ms)'
complete -c tessaron-instrument -l text -x -d 'send this text instead of balance readings'
complete -c tessaron-instrument -l file -r -F -d 'send the bytes of a file'
complete -c tessaron-instrument -l rate -x -d 'pace of a file replay (bytes/s)'
complete -c tessaron-instrument -l count -x -d 'end after this many readings'
complete -c tessaron-instrument -s V -l version -d 'print the version'
complete -c tessaron-instrument -s h -l help -d 'print the usage'
