<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ConfigFile</name>
    <message>
        <source>larger than any configuration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1 is damaged: %2. The settings read before that point were taken over; all others are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1 is not a valid configuration file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than any configuration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1: %2. Nothing was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron Version 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected configuration file was created with a previous version of Tessaron. If you save it from this version of Tessaron it will not be readable by your previous version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File I/O Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Cannot Establish DDE Command Link With: %1,%2,%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Establish DDE Output Buffer Link With: %1,%2,%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Expression</name>
    <message>
        <source>%1 is not a number: val reads the number a text begins with, as in val(Field(1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the expression is blank: write a value, as in Field(1)*2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot begin a value: a value is a number, Field(n) or a function, as in Field(1)*2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the expression ends where a value is expected: an operator needs a value on each side, as in Field(1)*2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown name %1: a field is written Field(1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown function %1: the functions are %2, as in abs(Field(1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes its argument in parentheses, as in %2(Field(1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &apos;)&apos; is missing: each &apos;(&apos; needs its &apos;)&apos;, as in (Field(1)+2)*3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 follows a complete value: values are joined by an operator, as in Field(1)*2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 follows a number: a number is written out in full, as in 1000 for 1e3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the expression nests too deep: it holds too many &apos;(&apos; or &apos;-&apos; in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the expression cannot be evaluated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a negative number has no fractional power: %1^%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value beyond the 32-bit whole numbers: %1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not needs a 32-bit whole number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asc needs a text of at least one character, as in asc(Field(1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log needs a number above 0, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sqr needs a number of 0 or more, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no Field(%1): fields are numbered 0 to 41</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hex needs a 32-bit whole number, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1(%2) is beyond the range of numbers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keystrokes</name>
    <message>
        <source>Tessaron Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Run Program: %1<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Window From Program: %1<byte value="xd"/>Its window did not come to the front within 30 seconds; the record was not typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Type Into Window: %1<byte value="xd"/>The window did not take the keyboard focus within %2 seconds; the rest of the record was not typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Type Into Window: %1<byte value="xd"/>The window did not take the keyboard focus within %2 seconds; the record was not typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Keystrokes: a window whose title contains %1 is there again; records are typed into it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Find Window: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Keystrokes: no window&apos;s title contains %1; until one does, records are typed into the window in front (never into Tessaron&apos;s own)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>The data could not be written completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron - COM%1 ERROR!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File I/O Error Writing To: %1<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mqtt</name>
    <message>
        <source>the broker URL &quot;%1&quot; must start with mqtt:// or mqtts://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker URL &quot;%1&quot; has an unclosed [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker URL &quot;%1&quot; has text after the host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker URL &quot;%1&quot; names no host (mqtt://HOST[:PORT])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker URL &quot;%1&quot; has a bad port (1 to 65535)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Device lost at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: device lost at %2: %3 has gone away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; a half-received record was discarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; waiting for it to come back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; nothing more can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnected at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: reconnected at %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suspend Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;sume Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Virtual Device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (device lost)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable &amp;Timed Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable &amp;Timed Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file is written again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keystrokes cannot reach the target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Serial</name>
    <message>
        <source>No device is assigned to %1. Assign one in the port settings, or start with --port %1=/dev/...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied for %1. Serial devices belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BuildComDCB failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1 Not Available.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetComTimeouts failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GetComState failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetComState failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Type the full path of the device, for example /dev/ttyUSB0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be looked at: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a character device. Choose a serial port, a pseudo terminal or a link to one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issue BREAK Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle DTR for 100ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable  Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise DTR Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower DTR Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise RTS Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower RTS Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspend Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable  Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable For 1 Data Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Field Records with Cr or CrLf at end of record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Field Records with time delay between records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 delimited records with %2 fields and Cr or CrLf at end of record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 byte fixed length records with %2 field(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Tessaron Using these Settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Analysis Best Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Length Must Be Between 1 and 32766</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue limit must be a whole number from 1 to 100000000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A password file needs a user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The topic root must not hold + or #.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer interval must be less than 100000000 milliseconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Analyze - %1:%2,%3,%4,%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opto-RS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer Size Must Be Between 128 and 131072</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDE Topic value cannot be blank.<byte value="xd"/>Please enter the text that you want to use as the DDE Topic for Tessaron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid DDE Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The math expression of field %1 cannot hold a line break.<byte value="xd"/>An expression is one line, as in Field(1)*2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The math expression of field %1 cannot be evaluated:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format expression of field %1 cannot hold a line break.<byte value="xd"/>A format is one line, as in 0.00 or dd/mm/yyyy hh:nn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Record Definition Editor - Send Keystrokes Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Pr&amp;eamble Keystrokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Pos&amp;tamble Keystrokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Record Definition Editor - DDE Server Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Record Definition Editor - Log To Disk Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Pr&amp;eamble Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Pos&amp;tamble Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total sum of field lengths is not equal to the total record length. ( %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Length Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field length must be between 1 and 32766.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Expression Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Expression Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (No Filter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore This Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric Data Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printable Characters Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Input - Special Character Must Be Specified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Start of Record Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid End of Record Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time between records must range between 1 and 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Fields Must Be Between 2 and 40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Received Bytes As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received Data (*.bin)|*.bin|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The received bytes could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File I/O Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Time Delay Between Keystrokes must be a number of milliseconds from 0 to 2147483647.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-Input Character Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Table - Log To Disk Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Table - DDE Server Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Table - Keystroke Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::HelpWindow</name>
    <message>
        <source>Tessaron Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the pages that hold every word; Enter goes to the next place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontents:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages of the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron Help - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page holds these words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page holds them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages hold them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::KeystrokeTargetDialog</name>
    <message>
        <source>&amp;Pick Window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a window to take its title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the window to type into; Esc cancels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing at a window needs an X11 desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
