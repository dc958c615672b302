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
    <name>DesktopServices</name>
    <message>
        <source>The records are still shown and counted. This message is shown once per run.</source>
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
    <name>KeyPicker</name>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key to pick; the check boxes add Shift, Ctrl and Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shift (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;trl (^)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alt (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
    <name>RecordWizard</name>
    <message>
        <source>C&amp;ontinue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
    <message>
        <source>&amp;Keystroke List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>%1
The folder %2 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial data acquisition: reads records from an instrument on a serial port and passes their fields to other programs as keystrokes, as live data items, or into a log file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released under the MIT License. Provided &quot;as is&quot;, without warranty of any kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::AsciiChart</name>
    <message>
        <source>ASCII Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII              Control</source>
        <extracomment>Column headings over the chart: each word begins where the English one does (columns 0, 19).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value   Char     Code</source>
        <extracomment>Column headings over the chart: each word begins where the English one does (columns 0, 8, 17).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every character code with its value, the character and its control name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::ByteView</name>
    <message>
        <source>&amp;Input Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bytes received, control characters as their terminal symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text Send sends; the ASCII Chart inserts a character that cannot be typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII C&amp;hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::ControlCharBox</name>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control characters show as their terminal symbols; Enter types CR LF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::DdeTargetDialog</name>
    <message>
        <source>Target Application DDE Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDE &amp;Application Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDE &amp;Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDE Co&amp;mmand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In &quot;DDE mode&quot;, Tessaron passes incoming serial data to another program using Dynamic Data Exchange. In this mode, Tessaron can be configured to issue a DDE command to the other program after each data record is received through the serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;DDE Application Name&quot; and &quot;DDE Topic&quot; specify the application that is to receive the DDE command. The &quot;DDE Command&quot; is the actual command that you would like issued.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::DelimiterDialog</name>
    <message>
        <source>Delimited Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delimiter Character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ASCII     Char    Ctrl</source>
        <extracomment>Column headings over the list: each word begins where the English one does (columns 1, 11, 19).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maximum Number of Data Fields:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::FixedLengthDialog</name>
    <message>
        <source>Fixed Length Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Total Record Length of Fixed Length Records (1-32766) Including trailing Cr or CrLf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;Length:</source>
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
    <name>tessaron::HotKeyEditor</name>
    <message>
        <source>Hot Keys and Hot Key Actions </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the key combination of the hot key; Tab moves on to the Keystroke List button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;utput String:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Key Ac&amp;tion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Key Ke&amp;ystroke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hot Key:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::HotKeyPicker</name>
    <message>
        <source>Select Hot Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::KeyPicker</name>
    <message>
        <source>Select Keystroke:</source>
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
    <message>
        <source>Send Keystrokes To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application &amp;Title Bar Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the title of the window that receives the keystrokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mmand Line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program started when no window has that title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time &amp;Delay Between Keystrokes (ms):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In &quot;Send Keystrokes&quot; mode, Tessaron converts incoming serial data to keystrokes and sends the keystrokes to another application program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Application Title Bar Text&quot; and &quot;Command Line&quot; allow you to specify the application that is to receive all keystrokes from Tessaron. Leave both items blank to have Tessaron send keystrokes to whatever window has the input focus when the serial data is received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Time Delay Between Keystrokes is the amount of time Tessaron will wait between each keystroke sent to the target application program.<byte value="xd"/>Set to 0 for the fastest possible data transfer.<byte value="xd"/>Set to higher values for applications that have trouble receiving keystrokes from Tessaron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::MqttDialog</name>
    <message>
        <source>MQTT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broker &amp;URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mqtt://broker.local:1883 (empty: off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lient ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessaron-&lt;host&gt;-&lt;topic&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Topic Root:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessaron/&lt;host&gt;/&lt;topic&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0: at most once, 1: at least once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;QoS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retain Field Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file holding the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;A File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for mqtts:// (empty: the system&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue Li&amp;mit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many records wait for the broker while it cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept Comman&amp;ds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::OutputStringEditor</name>
    <message>
        <source>Output String Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Controlled Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;utput String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Ca&amp;ption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text on the string&apos;s button in the runtime window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed Automatic Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit &amp;String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle &amp;DTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issue &amp;Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable &amp;Timer On Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time&amp;r Controlled Output String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interval (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ac&amp;knowledgement String</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::PortAnalyzerWindow</name>
    <message>
        <source>Port Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Total Byte Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start P&amp;osition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;yte Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analyze Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate &amp;Pre-Input Character Translation Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DTR~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Received...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the bytes received so far to a file, unchanged (for tessaron --replay)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::PortSettingsDialog</name>
    <message>
        <source>Tessaron Serial Port Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;nnector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;vice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none: type the path of the device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device file this connector stands for, such as /dev/ttyUSB0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices found on this syst&amp;em:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Device for This Connector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baud  Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flow Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Input Buffer Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outpu&amp;t Buffer Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In bytes, from 128 to 131072</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the default device for this connector)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::PreferencesDialog</name>
    <message>
        <source>Tessaron Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beep on Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize on Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate &amp;Initially Suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Ostrel Window Always on &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display DTR To&amp;ggle Button in Ostrel Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display B&amp;REAK Button in Ostrel Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display &amp;Date/Time in Ostrel Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time &amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A format expression, such as dd/mm/yyyy hh:nn:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron DDE Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Com Port Name As DDE Topic (i.e.&quot;COM1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Specify Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDE topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The topic other programs name to reach this configuration&apos;s data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;QTT...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::RecordDefinitionEditor</name>
    <message>
        <source>Input Record Definition Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input &amp;Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fo&amp;rmat Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A named format or a format expression, such as 0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Math Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the field from the record, such as Field(1)*1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes Defined:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keystroke List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::RecordEventsDialog</name>
    <message>
        <source>Start and End Of Record Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any of these characters; the ASCII Chart inserts one that cannot be typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Of Record Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Character Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha/Numeric Char Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric Char Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Char Received:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters that start a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Of Record Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carriage Return or CrLf Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Delay Between Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed number of Bytes Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters that end a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::RecordStructureDialog</name>
    <message>
        <source>Input Record Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the overall structure of the data records that you will be receiving from your serial device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each data record contains a &amp;single data field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each record contains multiple &amp;delimited data fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each record contains multiple &amp;fixed length data fields</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::RuntimeWindow</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Command Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh Command Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Terminate Command Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp;Output Buffer Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Output &amp;Buffer Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminate Output Buffer &amp;Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume For &amp;One Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tessaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DTR~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Field(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output buffer link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - %1 received bytes dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration is not activated. Choose another transfer mode, or run Tessaron on an X11 desktop to send keystrokes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::SetupDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::SetupWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Keystrokes To...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DDE Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log To Disk...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analyze...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beep On Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Data Record &amp;Structure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-&amp;Input Character Translations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-&amp;Transfer Character Translations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial &amp;Output Strings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hot Keys and Hot Key Actions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Command Source DDE Link...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output &amp;Buffer DDE Link...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Virtual Instrument Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Initially &amp;Suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize On Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always &amp;On Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display DT&amp;R Toggle Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display &amp;Break Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display Date/Time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tessaron DDE To&amp;pic...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVtech on the &amp;Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron On-Line &amp;Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron Setup (Untitled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron Setup (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 has changed. Save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tessaron Configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron Config (*.QR3)|*.QR3|Tessaron 1.x Config (*.QR1)|*.QR1|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Tessaron Configuration As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron Config (*.QR3)|*.QR3|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Incoming Serial Data To File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaron Log (*.log)|*.log|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Format Expression for Date/Time Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time Format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::TimeDelayDialog</name>
    <message>
        <source>Timed Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the minimum amount of time in clock ticks between the input of each data record (1 clock tick=1/18 sec).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Min. time between the arrival of each data record (clock ticks):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::TranslationTableDialog</name>
    <message>
        <source>Ascii     Ansi     Ascii                  Current</source>
        <extracomment>Column headings over the table: each word begins where the English one does (columns 0, 10, 19, 42).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value    Char    Control               Translation</source>
        <extracomment>Column headings over the table: each word begins where the English one does (columns 0, 9, 17, 39).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line per character code: its value, the character, its control name and what it is translated to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Translate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaron::VirtualDeviceWindow</name>
    <message>
        <source>Tessaron - Virtual Serial Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Input Buffer - (from Tessaron)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output - (to Tessaron)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
