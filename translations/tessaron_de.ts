<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Analysis</name>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Sternchen</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>larger than any configuration file</source>
        <translation>größer als jede Konfigurationsdatei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>File: %1 is damaged: %2. The settings read before that point were taken over; all others are unchanged.</source>
        <translation>Datei: %1 ist beschädigt: %2. Die bis dahin gelesenen Einstellungen wurden übernommen, alle anderen sind unverändert.</translation>
    </message>
    <message>
        <source>File: %1 is not a valid configuration file.</source>
        <translation>Datei: %1 ist keine gültige Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>the file is larger than any configuration file</source>
        <translation>die Datei ist größer als jede Konfigurationsdatei</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>File: %1: %2. Nothing was read.</source>
        <translation>Datei: %1: %2. Es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1</source>
        <translation>Die Konfiguration wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Tessaron File Error</source>
        <translation>Tessaron-Dateifehler</translation>
    </message>
    <message>
        <source>Tessaron Version 3.0</source>
        <translation>Tessaron Version 3.0</translation>
    </message>
    <message>
        <source>The selected configuration file was created with a previous version of Tessaron. If you save it from this version of Tessaron it will not be readable by your previous version.</source>
        <translation>Die gewählte Konfigurationsdatei wurde mit einer früheren Version von Tessaron erstellt. Wenn Sie sie mit dieser Version speichern, kann die frühere Version sie nicht mehr lesen.</translation>
    </message>
    <message>
        <source>File I/O Error</source>
        <translation>Fehler beim Lesen oder Schreiben der Datei</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Cannot Establish DDE Command Link With: %1,%2,%3</source>
        <translation>Die DDE-Befehlsverknüpfung mit %1,%2,%3 kann nicht hergestellt werden</translation>
    </message>
    <message>
        <source>Cannot Establish DDE Output Buffer Link With: %1,%2,%3</source>
        <translation>Die DDE-Verknüpfung zum Ausgabepuffer mit %1,%2,%3 kann nicht hergestellt werden</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>The records are still shown and counted. This message is shown once per run.</source>
        <translation>Die Datensätze werden weiter angezeigt und gezählt. Diese Meldung erscheint einmal je Lauf.</translation>
    </message>
</context>
<context>
    <name>Expression</name>
    <message>
        <source>%1 is not a number: val reads the number a text begins with, as in val(Field(1))</source>
        <translation>%1 ist keine Zahl: val liest die Zahl, mit der ein Text beginnt, etwa val(Field(1))</translation>
    </message>
    <message>
        <source>%1 and Field</source>
        <translation>%1 und Field</translation>
    </message>
    <message>
        <source>the expression is blank: write a value, as in Field(1)*2</source>
        <translation>der Ausdruck ist leer: schreiben Sie einen Wert, etwa Field(1)*2</translation>
    </message>
    <message>
        <source>%1 cannot begin a value: a value is a number, Field(n) or a function, as in Field(1)*2</source>
        <translation>mit %1 kann kein Wert beginnen: ein Wert ist eine Zahl, Field(n) oder eine Funktion, etwa Field(1)*2</translation>
    </message>
    <message>
        <source>the expression ends where a value is expected: an operator needs a value on each side, as in Field(1)*2</source>
        <translation>der Ausdruck endet, wo ein Wert erwartet wird: ein Operator braucht auf jeder Seite einen Wert, etwa Field(1)*2</translation>
    </message>
    <message>
        <source>unknown name %1: a field is written Field(1)</source>
        <translation>unbekannter Name %1: ein Feld wird Field(1) geschrieben</translation>
    </message>
    <message>
        <source>unknown function %1: the functions are %2, as in abs(Field(1))</source>
        <translation>unbekannte Funktion %1: die Funktionen sind %2, etwa abs(Field(1))</translation>
    </message>
    <message>
        <source>%1 takes its argument in parentheses, as in %2(Field(1))</source>
        <translation>%1 nimmt sein Argument in Klammern, etwa %2(Field(1))</translation>
    </message>
    <message>
        <source>a &apos;)&apos; is missing: each &apos;(&apos; needs its &apos;)&apos;, as in (Field(1)+2)*3</source>
        <translation>es fehlt eine &apos;)&apos;: jede &apos;(&apos; braucht ihre &apos;)&apos;, etwa (Field(1)+2)*3</translation>
    </message>
    <message>
        <source>%1 follows a complete value: values are joined by an operator, as in Field(1)*2</source>
        <translation>%1 folgt auf einen vollständigen Wert: Werte werden durch einen Operator verbunden, etwa Field(1)*2</translation>
    </message>
    <message>
        <source>%1 follows a number: a number is written out in full, as in 1000 for 1e3</source>
        <translation>%1 folgt auf eine Zahl: Zahlen werden ausgeschrieben, etwa 1000 statt 1e3</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>die Zahl %1 ist zu groß</translation>
    </message>
    <message>
        <source>the expression nests too deep: it holds too many &apos;(&apos; or &apos;-&apos; in a row</source>
        <translation>der Ausdruck ist zu tief verschachtelt: er enthält zu viele &apos;(&apos; oder &apos;-&apos; hintereinander</translation>
    </message>
    <message>
        <source>the expression cannot be evaluated</source>
        <translation>der Ausdruck kann nicht ausgewertet werden</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>a negative number has no fractional power: %1^%2</source>
        <translation>eine negative Zahl hat keine gebrochene Potenz: %1^%2</translation>
    </message>
    <message>
        <source>a value beyond the 32-bit whole numbers: %1 or %2</source>
        <translation>ein Wert außerhalb der ganzen 32-Bit-Zahlen: %1 oder %2</translation>
    </message>
    <message>
        <source>the result is too large</source>
        <translation>das Ergebnis ist zu groß</translation>
    </message>
    <message>
        <source>not needs a 32-bit whole number: %1</source>
        <translation>not braucht eine ganze 32-Bit-Zahl: %1</translation>
    </message>
    <message>
        <source>asc needs a text of at least one character, as in asc(Field(1))</source>
        <translation>asc braucht einen Text aus mindestens einem Zeichen, etwa asc(Field(1))</translation>
    </message>
    <message>
        <source>log needs a number above 0, not %1</source>
        <translation>log braucht eine Zahl über 0, nicht %1</translation>
    </message>
    <message>
        <source>sqr needs a number of 0 or more, not %1</source>
        <translation>sqr braucht eine Zahl ab 0, nicht %1</translation>
    </message>
    <message>
        <source>there is no Field(%1): fields are numbered 0 to 41</source>
        <translation>es gibt kein Field(%1): die Felder sind von 0 bis 41 nummeriert</translation>
    </message>
    <message>
        <source>hex needs a 32-bit whole number, not %1</source>
        <translation>hex braucht eine ganze 32-Bit-Zahl, nicht %1</translation>
    </message>
    <message>
        <source>%1(%2) is beyond the range of numbers</source>
        <translation>%1(%2) liegt außerhalb des Zahlenbereichs</translation>
    </message>
</context>
<context>
    <name>KeyPicker</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The key to pick; the check boxes add Shift, Ctrl and Alt</source>
        <translation>Die zu wählende Taste; die Kästchen fügen Umschalt, Strg und Alt hinzu</translation>
    </message>
    <message>
        <source>&amp;Shift (+)</source>
        <translation>&amp;Umschalt (+)</translation>
    </message>
    <message>
        <source>C&amp;trl (^)</source>
        <translation>&amp;Strg (^)</translation>
    </message>
    <message>
        <source>&amp;Alt (%)</source>
        <translation>A&amp;lt (%)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Keystrokes</name>
    <message>
        <source>Tessaron Error</source>
        <translation>Tessaron-Fehler</translation>
    </message>
    <message>
        <source>Cannot Run Program: %1<byte value="xd"/>%2</source>
        <translation>Das Programm kann nicht gestartet werden: %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No Window From Program: %1<byte value="xd"/>Its window did not come to the front within 30 seconds; the record was not typed.</source>
        <translation>Kein Fenster vom Programm: %1<byte value="xd"/>Sein Fenster kam nicht innerhalb von 30 Sekunden in den Vordergrund; der Datensatz wurde nicht eingetippt.</translation>
    </message>
    <message>
        <source>Cannot Type Into Window: %1<byte value="xd"/>The window did not take the keyboard focus within %2 seconds; the rest of the record was not typed.</source>
        <translation>In das Fenster kann nicht getippt werden: %1<byte value="xd"/>Das Fenster hat den Tastaturfokus nicht innerhalb von %2 Sekunden übernommen; der Rest des Datensatzes wurde nicht eingetippt.</translation>
    </message>
    <message>
        <source>Cannot Type Into Window: %1<byte value="xd"/>The window did not take the keyboard focus within %2 seconds; the record was not typed.</source>
        <translation>In das Fenster kann nicht getippt werden: %1<byte value="xd"/>Das Fenster hat den Tastaturfokus nicht innerhalb von %2 Sekunden übernommen; der Datensatz wurde nicht eingetippt.</translation>
    </message>
    <message>
        <source>Window Found: %1</source>
        <translation>Fenster gefunden: %1</translation>
    </message>
    <message>
        <source>Send Keystrokes: a window whose title contains %1 is there again; records are typed into it</source>
        <translation>Tastenanschläge senden: ein Fenster, dessen Titel %1 enthält, ist wieder da; die Datensätze werden dort eingetippt</translation>
    </message>
    <message>
        <source>Cannot Find Window: %1</source>
        <translation>Fenster nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Send Keystrokes: no window&apos;s title contains %1; until one does, records are typed into the window in front (never into Tessaron&apos;s own)</source>
        <translation>Tastenanschläge senden: kein Fenstertitel enthält %1; bis es ein solches Fenster gibt, werden die Datensätze in das vorderste Fenster getippt (nie in ein Fenster von Tessaron)</translation>
    </message>
    <message>
        <source>Records of this configuration are shown but not typed.</source>
        <translation>Die Datensätze dieser Konfiguration werden angezeigt, aber nicht eingetippt.</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>The data could not be written completely.</source>
        <translation>Die Daten konnten nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>Tessaron - COM%1 ERROR!</source>
        <translation>Tessaron - COM%1 FEHLER!</translation>
    </message>
    <message>
        <source>File I/O Error Writing To: %1<byte value="xd"/>%2</source>
        <translation>Fehler beim Schreiben in: %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Capture Session As...</source>
        <translation>Aufzeichnung speichern unter...</translation>
    </message>
    <message>
        <source>Received Bytes (*.bin)|*.bin|Timestamped Hex Text (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Empfangene Bytes (*.bin)|*.bin|Hex-Text mit Zeitstempeln (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The capture could not be written to %1.</source>
        <translation>Die Aufzeichnung konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>File I/O Error</source>
        <translation>Fehler beim Lesen oder Schreiben der Datei</translation>
    </message>
</context>
<context>
    <name>Mqtt</name>
    <message>
        <source>the broker URL &quot;%1&quot; must start with mqtt:// or mqtts://</source>
        <translation>die Broker-URL „%1“ muss mit mqtt:// oder mqtts:// beginnen</translation>
    </message>
    <message>
        <source>the broker URL &quot;%1&quot; has an unclosed [</source>
        <translation>die Broker-URL „%1“ hat eine nicht geschlossene [</translation>
    </message>
    <message>
        <source>the broker URL &quot;%1&quot; has text after the host</source>
        <translation>die Broker-URL „%1“ hat Text nach dem Host</translation>
    </message>
    <message>
        <source>the broker URL &quot;%1&quot; names no host (mqtt://HOST[:PORT])</source>
        <translation>die Broker-URL „%1“ nennt keinen Host (mqtt://HOST[:PORT])</translation>
    </message>
    <message>
        <source>the broker URL &quot;%1&quot; has a bad port (1 to 65535)</source>
        <translation>die Broker-URL „%1“ hat einen ungültigen Port (1 bis 65535)</translation>
    </message>
</context>
<context>
    <name>RecordWizard</name>
    <message>
        <source>C&amp;ontinue...</source>
        <translation>&amp;Weiter...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>Device lost at %1</source>
        <translation>Gerät getrennt um %1</translation>
    </message>
    <message>
        <source>the device</source>
        <translation>das Gerät</translation>
    </message>
    <message>
        <source>%1: device lost at %2: %3 has gone away</source>
        <translation>%1: Gerät um %2 getrennt: %3 ist verschwunden</translation>
    </message>
    <message>
        <source>; a half-received record was discarded</source>
        <translation>; ein halb empfangener Datensatz wurde verworfen</translation>
    </message>
    <message>
        <source>; waiting for it to come back</source>
        <translation>; es wird gewartet, bis es wieder da ist</translation>
    </message>
    <message>
        <source>; nothing more can be read</source>
        <translation>; es kann nichts mehr gelesen werden</translation>
    </message>
    <message>
        <source>Reconnected at %1</source>
        <translation>Wieder verbunden um %1</translation>
    </message>
    <message>
        <source>%1: reconnected at %2 (%3)</source>
        <translation>%1: um %2 wieder verbunden (%3)</translation>
    </message>
    <message>
        <source>&amp;Suspend Tessaron</source>
        <translation>Tessaron &amp;anhalten</translation>
    </message>
    <message>
        <source>Re&amp;sume Tessaron</source>
        <translation>Tessaron &amp;fortsetzen</translation>
    </message>
    <message>
        <source> (S)</source>
        <translation> (angehalten)</translation>
    </message>
    <message>
        <source> (Virtual Device)</source>
        <translation> (virtuelles Gerät)</translation>
    </message>
    <message>
        <source> (device lost)</source>
        <translation> (Gerät getrennt)</translation>
    </message>
    <message>
        <source>Disable &amp;Timed Output</source>
        <translation>Zeitgesteuerte Ausgabe a&amp;usschalten</translation>
    </message>
    <message>
        <source>Enable &amp;Timed Output</source>
        <translation>Zeitgesteuerte Ausgabe e&amp;inschalten</translation>
    </message>
    <message>
        <source>The log file cannot be written</source>
        <translation>Die Protokolldatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The log file is written again</source>
        <translation>Die Protokolldatei wird wieder geschrieben</translation>
    </message>
    <message>
        <source>Keystrokes cannot reach the target</source>
        <translation>Die Tastenanschläge erreichen ihr Zielfenster nicht</translation>
    </message>
    <message>
        <source>Log file error: the records are held until Retry or Cancel</source>
        <translation>Fehler der Protokolldatei: die Datensätze warten auf Wiederholen oder Abbrechen</translation>
    </message>
    <message>
        <source>%1: cannot write to %2 (%3); the records wait, in order, until Retry or Cancel is chosen</source>
        <translation>%1: %2 kann nicht geschrieben werden (%3); die Datensätze warten in ihrer Reihenfolge, bis Wiederholen oder Abbrechen gewählt ist</translation>
    </message>
    <message>
        <source>Log file written again</source>
        <translation>Protokolldatei wieder geschrieben</translation>
    </message>
    <message>
        <source>%1: the held records were written to %2</source>
        <translation>%1: die wartenden Datensätze wurden in %2 geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 is in use by another program; trying again until it is free</source>
        <translation>%1: %2 wird von einem anderen Programm benutzt; es wird wieder versucht, bis es frei ist</translation>
    </message>
    <message>
        <source>%1: %2 is in use by another program (%3); trying again until it is free</source>
        <translation>%1: %2 wird von einem anderen Programm benutzt (%3); es wird wieder versucht, bis es frei ist</translation>
    </message>
    <message>
        <source>Device in use by another program</source>
        <translation>Gerät von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>Output queue full</source>
        <translation>Ausgabewarteschlange voll</translation>
    </message>
    <message>
        <source>%1: timed output skipped: the output queue is full (%2 bytes wait for the instrument; the limit is the setting %3, %4 bytes)</source>
        <translation>%1: zeitgesteuerte Ausgabe ausgelassen: die Ausgabewarteschlange ist voll (%2 Bytes warten auf das Gerät; die Grenze ist die Einstellung %3, %4 Bytes)</translation>
    </message>
    <message>
        <source>%1: output refused: the output queue is full (%2 bytes wait for the instrument; the limit is the setting %3, %4 bytes)</source>
        <translation>%1: Ausgabe abgelehnt: die Ausgabewarteschlange ist voll (%2 Bytes warten auf das Gerät; die Grenze ist die Einstellung %3, %4 Bytes)</translation>
    </message>
    <message>
        <source>A record was dropped at the reload</source>
        <translation>Beim Neuladen wurde ein Datensatz verworfen</translation>
    </message>
    <message>
        <source>%1: the record being received had not ended when the configuration was reloaded; it was dropped whole</source>
        <translation>%1: der Datensatz, der gerade empfangen wurde, war beim Neuladen der Konfiguration nicht zu Ende; er wurde ganz verworfen</translation>
    </message>
</context>
<context>
    <name>Serial</name>
    <message>
        <source>No device is assigned to %1. Assign one in the port settings, or start with --port %1=/dev/...</source>
        <translation>%1 ist kein Gerät zugeordnet. Ordnen Sie eines in den Schnittstelleneinstellungen zu, oder starten Sie mit --port %1=/dev/...</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>Permission denied for %1. Serial devices belong to the dialout group: add your user to it (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Zugriff auf %1 verweigert. Serielle Geräte gehören der Gruppe dialout: Nehmen Sie Ihren Benutzer in diese Gruppe auf (sudo usermod -aG dialout $USER), und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>BuildComDCB failed</source>
        <translation>BuildComDCB fehlgeschlagen</translation>
    </message>
    <message>
        <source>Device %1 Not Available.<byte value="xd"/>%2</source>
        <translation>Gerät %1 nicht verfügbar.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Device Error</source>
        <translation>Gerätefehler</translation>
    </message>
    <message>
        <source>SetComTimeouts failed</source>
        <translation>SetComTimeouts fehlgeschlagen</translation>
    </message>
    <message>
        <source>GetComState failed</source>
        <translation>GetComState fehlgeschlagen</translation>
    </message>
    <message>
        <source>SetComState failed</source>
        <translation>SetComState fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Type the full path of the device, for example /dev/ttyUSB0.</source>
        <translation>Geben Sie den vollständigen Pfad des Geräts ein, zum Beispiel /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be looked at: %2.</source>
        <translation>%1 kann nicht geprüft werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a character device. Choose a serial port, a pseudo terminal or a link to one.</source>
        <translation>%1 ist kein zeichenorientiertes Gerät. Wählen Sie eine serielle Schnittstelle, ein Pseudoterminal oder einen Link auf eines davon.</translation>
    </message>
    <message>
        <source>Invalid Device</source>
        <translation>Ungültiges Gerät</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Transmit String</source>
        <translation>Text senden</translation>
    </message>
    <message>
        <source>Issue BREAK Signal</source>
        <translation>BREAK-Signal senden</translation>
    </message>
    <message>
        <source>Toggle DTR for 100ms</source>
        <translation>DTR für 100 ms umschalten</translation>
    </message>
    <message>
        <source>Enable  Timer</source>
        <translation>Timer einschalten</translation>
    </message>
    <message>
        <source>Disable Timer</source>
        <translation>Timer ausschalten</translation>
    </message>
    <message>
        <source>Raise DTR Line</source>
        <translation>DTR-Leitung setzen</translation>
    </message>
    <message>
        <source>Lower DTR Line</source>
        <translation>DTR-Leitung rücksetzen</translation>
    </message>
    <message>
        <source>Raise RTS Line</source>
        <translation>RTS-Leitung setzen</translation>
    </message>
    <message>
        <source>Lower RTS Line</source>
        <translation>RTS-Leitung rücksetzen</translation>
    </message>
    <message>
        <source>Reset Tessaron</source>
        <translation>Tessaron zurücksetzen</translation>
    </message>
    <message>
        <source>Suspend Tessaron</source>
        <translation>Tessaron anhalten</translation>
    </message>
    <message>
        <source>Enable  Tessaron</source>
        <translation>Tessaron fortsetzen</translation>
    </message>
    <message>
        <source>Enable For 1 Data Record</source>
        <translation>Für 1 Datensatz fortsetzen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Single Field Records with Cr or CrLf at end of record.</source>
        <translation>Datensätze mit einem Feld, am Ende Cr oder CrLf.</translation>
    </message>
    <message>
        <source>Single Field Records with time delay between records.</source>
        <translation>Datensätze mit einem Feld, mit einer Pause zwischen den Datensätzen.</translation>
    </message>
    <message>
        <source>%1 delimited records with %2 fields and Cr or CrLf at end of record.</source>
        <translation>Durch %1 getrennte Datensätze mit %2 Feldern, am Ende Cr oder CrLf.</translation>
    </message>
    <message>
        <source> %1 byte fixed length records with %2 field(s).</source>
        <translation> Datensätze fester Länge von %1 Byte mit %2 Feld(ern).</translation>
    </message>
    <message>
        <source>Configure Tessaron Using these Settings?</source>
        <translation>Tessaron mit diesen Einstellungen konfigurieren?</translation>
    </message>
    <message>
        <source>Input Analysis Best Guess</source>
        <translation>Eingabeanalyse: wahrscheinlichster Aufbau</translation>
    </message>
    <message>
        <source>Record Length Must Be Between 1 and 32766</source>
        <translation>Die Datensatzlänge muss zwischen 1 und 32766 liegen</translation>
    </message>
    <message>
        <source>MQTT Settings</source>
        <translation>MQTT-Einstellungen</translation>
    </message>
    <message>
        <source>The queue limit must be a whole number from 1 to 100000000.</source>
        <translation>Die Länge der Warteschlange muss eine ganze Zahl von 1 bis 100000000 sein.</translation>
    </message>
    <message>
        <source>A password file needs a user name.</source>
        <translation>Eine Passwortdatei braucht einen Benutzernamen.</translation>
    </message>
    <message>
        <source>The topic root must not hold + or #.</source>
        <translation>Das Topic-Präfix darf weder + noch # enthalten.</translation>
    </message>
    <message>
        <source>Timer interval must be less than 100000000 milliseconds.</source>
        <translation>Das Timer-Intervall muss kleiner als 100000000 Millisekunden sein.</translation>
    </message>
    <message>
        <source>Port Analyze - %1:%2,%3,%4,%5</source>
        <translation>Schnittstellenanalyse - %1:%2,%3,%4,%5</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>1.5</source>
        <translation>1,5</translation>
    </message>
    <message>
        <source>Xon/Xoff</source>
        <translation>Xon/Xoff</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Opto-RS</source>
        <translation>Opto-RS</translation>
    </message>
    <message>
        <source>Buffer Size Must Be Between 128 and 131072</source>
        <translation>Die Puffergröße muss zwischen 128 und 131072 liegen</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>DDE Topic value cannot be blank.<byte value="xd"/>Please enter the text that you want to use as the DDE Topic for Tessaron.</source>
        <translation>Das DDE-Thema darf nicht leer sein.<byte value="xd"/>Bitte geben Sie den Text ein, den Tessaron als DDE-Thema verwenden soll.</translation>
    </message>
    <message>
        <source>Invalid DDE Topic</source>
        <translation>Ungültiges DDE-Thema</translation>
    </message>
    <message>
        <source>The math expression of field %1 cannot hold a line break.<byte value="xd"/>An expression is one line, as in Field(1)*2.</source>
        <translation>Der Rechenausdruck von Feld %1 darf keinen Zeilenumbruch enthalten.<byte value="xd"/>Ein Ausdruck ist eine Zeile, etwa Field(1)*2.</translation>
    </message>
    <message>
        <source>The math expression of field %1 cannot be evaluated:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>Der Rechenausdruck von Feld %1 kann nicht ausgewertet werden:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>The format expression of field %1 cannot hold a line break.<byte value="xd"/>A format is one line, as in 0.00 or dd/mm/yyyy hh:nn.</source>
        <translation>Der Formatausdruck von Feld %1 darf keinen Zeilenumbruch enthalten.<byte value="xd"/>Ein Format ist eine Zeile, etwa 0.00 oder dd/mm/yyyy hh:nn.</translation>
    </message>
    <message>
        <source>Input Record Definition Editor - Send Keystrokes Mode</source>
        <translation>Datensatzdefinition - Modus Tastenanschläge senden</translation>
    </message>
    <message>
        <source>Record Pr&amp;eamble Keystrokes</source>
        <translation>Datensatz-&amp;Vorspann (Tastenanschläge)</translation>
    </message>
    <message>
        <source>Field Pos&amp;tamble Keystrokes</source>
        <translation>Feld-Nach&amp;spann (Tastenanschläge)</translation>
    </message>
    <message>
        <source>Input Record Definition Editor - DDE Server Mode</source>
        <translation>Datensatzdefinition - Modus DDE-Server</translation>
    </message>
    <message>
        <source>Input Record Definition Editor - Log To Disk Mode</source>
        <translation>Datensatzdefinition - Modus Protokoll in Datei</translation>
    </message>
    <message>
        <source>Record Pr&amp;eamble Characters</source>
        <translation>Datensatz-&amp;Vorspann (Zeichen)</translation>
    </message>
    <message>
        <source>Field Pos&amp;tamble Characters</source>
        <translation>Feld-Nach&amp;spann (Zeichen)</translation>
    </message>
    <message>
        <source>Total sum of field lengths is not equal to the total record length. ( %1).</source>
        <translation>Die Summe der Feldlängen ist nicht gleich der Datensatzlänge ( %1).</translation>
    </message>
    <message>
        <source>Field Length Error</source>
        <translation>Fehler in der Feldlänge</translation>
    </message>
    <message>
        <source>Field length must be between 1 and 32766.</source>
        <translation>Die Feldlänge muss zwischen 1 und 32766 liegen.</translation>
    </message>
    <message>
        <source>Math Expression Error</source>
        <translation>Fehler im Rechenausdruck</translation>
    </message>
    <message>
        <source>Format Expression Error</source>
        <translation>Fehler im Formatausdruck</translation>
    </message>
    <message>
        <source>None (No Filter)</source>
        <translation>Keiner (kein Filter)</translation>
    </message>
    <message>
        <source>Ignore This Field</source>
        <translation>Feld ignorieren</translation>
    </message>
    <message>
        <source>Numeric Data Only</source>
        <translation>Nur numerische Daten</translation>
    </message>
    <message>
        <source>Printable Characters Only</source>
        <translation>Nur druckbare Zeichen</translation>
    </message>
    <message>
        <source>Invalid Input - Special Character Must Be Specified!</source>
        <translation>Ungültige Eingabe - ein Sonderzeichen muss angegeben werden!</translation>
    </message>
    <message>
        <source>Invalid Start of Record Event</source>
        <translation>Ungültiger Datensatzbeginn</translation>
    </message>
    <message>
        <source>Invalid End of Record Event</source>
        <translation>Ungültiges Datensatzende</translation>
    </message>
    <message>
        <source>Time between records must range between 1 and 255</source>
        <translation>Die Zeit zwischen den Datensätzen muss zwischen 1 und 255 liegen</translation>
    </message>
    <message>
        <source>Number of Fields Must Be Between 2 and 40</source>
        <translation>Die Anzahl der Felder muss zwischen 2 und 40 liegen</translation>
    </message>
    <message>
        <source>Save Received Bytes As...</source>
        <translation>Empfangene Bytes speichern unter...</translation>
    </message>
    <message>
        <source>Received Data (*.bin)|*.bin|All Files (*.*)|*.*</source>
        <translation>Empfangene Daten (*.bin)|*.bin|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The received bytes could not be written to %1.</source>
        <translation>Die empfangenen Bytes konnten nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>File I/O Error</source>
        <translation>Fehler beim Lesen oder Schreiben der Datei</translation>
    </message>
    <message>
        <source>The Time Delay Between Keystrokes must be a number of milliseconds from 0 to 2147483647.</source>
        <translation>Die Pause zwischen Tastenanschlägen muss eine Anzahl Millisekunden von 0 bis 2147483647 sein.</translation>
    </message>
    <message>
        <source>Pre-Input Character Translations</source>
        <translation>Zeichenumsetzung vor der Eingabe</translation>
    </message>
    <message>
        <source>Translation Table - Log To Disk Mode</source>
        <translation>Umsetzungstabelle - Modus Protokoll in Datei</translation>
    </message>
    <message>
        <source>Translation Table - DDE Server Mode</source>
        <translation>Umsetzungstabelle - Modus DDE-Server</translation>
    </message>
    <message>
        <source>Translation Table - Keystroke Mode</source>
        <translation>Umsetzungstabelle - Modus Tastenanschläge</translation>
    </message>
    <message>
        <source>&amp;Keystroke List...</source>
        <translation>Tasten&amp;liste...</translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation>ASCII-Ta&amp;belle...</translation>
    </message>
    <message>
        <source>%1 is no command. Allowed commands are names such as SEND, PUSH or RESET.</source>
        <translation>%1 ist kein Befehl. Erlaubte Befehle sind Namen wie SEND, PUSH oder RESET.</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>%1
The folder %2 does not exist.</source>
        <translation>%1
Der Ordner %2 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>tessaron::AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Tessaron</source>
        <translation>Über Tessaron</translation>
    </message>
    <message>
        <source>Serial data acquisition: reads records from an instrument on a serial port and passes their fields to other programs as keystrokes, as live data items, or into a log file.</source>
        <translation>Serielle Messdatenerfassung: liest Datensätze von einem Gerät an einer seriellen Schnittstelle und gibt ihre Felder an andere Programme weiter, als Tastenanschläge, als laufend aktualisierte Datenelemente oder in eine Protokolldatei.</translation>
    </message>
    <message>
        <source>Released under the MIT License. Provided &quot;as is&quot;, without warranty of any kind.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz. Bereitgestellt „wie besehen“, ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Keystrokes and hot keys: %1</source>
        <translation>Tastenanschläge und Tastenkürzel: %1</translation>
    </message>
</context>
<context>
    <name>tessaron::AsciiChart</name>
    <message>
        <source>ASCII Chart</source>
        <translation>ASCII-Tabelle</translation>
    </message>
    <message>
        <source>ASCII              Control</source>
        <extracomment>Column headings over the chart: each word begins where the English one does (columns 0, 19).</extracomment>
        <translation>ASCII              Steuerzeichen</translation>
    </message>
    <message>
        <source>Value   Char     Code</source>
        <extracomment>Column headings over the chart: each word begins where the English one does (columns 0, 8, 17).</extracomment>
        <translation>Wert    Zeichen  Kürzel</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Every character code with its value, the character and its control name</source>
        <translation>Jeder Zeichencode mit seinem Wert, dem Zeichen und dem Namen des Steuerzeichens</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tessaron::ByteView</name>
    <message>
        <source>The bytes received, control characters as their terminal symbols</source>
        <translation>Die empfangenen Bytes, Steuerzeichen als ihre Terminalsymbole</translation>
    </message>
    <message>
        <source>&amp;Clear Input</source>
        <translation>Lös&amp;chen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>The text Send sends; the ASCII Chart inserts a character that cannot be typed</source>
        <translation>Der Text, den „Senden“ sendet; die ASCII-Tabelle fügt ein Zeichen ein, das sich nicht tippen lässt</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearbeite&amp;n</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation>ASCII-&amp;Tabelle...</translation>
    </message>
    <message>
        <source>I&amp;nput Data</source>
        <translation>&amp;Eingangsdaten</translation>
    </message>
    <message>
        <source>ASCII Chart</source>
        <translation>ASCII-Tabelle</translation>
    </message>
</context>
<context>
    <name>tessaron::ControlCharBox</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Control characters show as their terminal symbols; Enter types CR LF</source>
        <translation>Steuerzeichen erscheinen als ihre Terminalsymbole; die Eingabetaste tippt CR LF</translation>
    </message>
</context>
<context>
    <name>tessaron::DatabaseDialog</name>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Database &amp;URL:</source>
        <translation>Datenbank-&amp;URL:</translation>
    </message>
    <message>
        <source>sqlite:///path/readings.db (empty: off)</source>
        <translation>sqlite:///pfad/messwerte.db (leer: aus)</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabelle:</translation>
    </message>
    <message>
        <source>readings</source>
        <translation>readings</translation>
    </message>
    <message>
        <source>&amp;Password File:</source>
        <translation>&amp;Passwortdatei:</translation>
    </message>
    <message>
        <source>PostgreSQL: a file holding the password</source>
        <translation>PostgreSQL: eine Datei, die das Passwort enthält</translation>
    </message>
    <message>
        <source>postgresql://user@host:port/dbname for a server. Without a password file the password comes from ~/.pgpass. Takes effect at the next activation.</source>
        <translation>postgresql://user@host:port/dbname für einen Server. Ohne Passwortdatei kommt das Passwort aus ~/.pgpass. Gilt ab der nächsten Aktivierung.</translation>
    </message>
</context>
<context>
    <name>tessaron::DdeTargetDialog</name>
    <message>
        <source>Target Application DDE Command</source>
        <translation>DDE-Befehl an das Zielprogramm</translation>
    </message>
    <message>
        <source>DDE &amp;Application Name:</source>
        <translation>DDE-&amp;Programmname:</translation>
    </message>
    <message>
        <source>DDE &amp;Topic:</source>
        <translation>DDE-&amp;Thema:</translation>
    </message>
    <message>
        <source>DDE Co&amp;mmand:</source>
        <translation>DDE-&amp;Befehl:</translation>
    </message>
    <message>
        <source>In &quot;DDE mode&quot;, Tessaron passes incoming serial data to another program using Dynamic Data Exchange. In this mode, Tessaron can be configured to issue a DDE command to the other program after each data record is received through the serial port.</source>
        <translation>Im „DDE-Modus“ gibt Tessaron die eingehenden seriellen Daten über Dynamic Data Exchange an ein anderes Programm weiter. In diesem Modus kann Tessaron dem anderen Programm nach jedem über die serielle Schnittstelle empfangenen Datensatz einen DDE-Befehl senden.</translation>
    </message>
    <message>
        <source>The &quot;DDE Application Name&quot; and &quot;DDE Topic&quot; specify the application that is to receive the DDE command. The &quot;DDE Command&quot; is the actual command that you would like issued.</source>
        <translation>„DDE-Programmname“ und „DDE-Thema“ bestimmen das Programm, das den DDE-Befehl erhält. Der „DDE-Befehl“ ist der Befehl selbst, der gesendet werden soll.</translation>
    </message>
</context>
<context>
    <name>tessaron::DelimiterDialog</name>
    <message>
        <source>Delimited Record</source>
        <translation>Datensatz mit Trennzeichen</translation>
    </message>
    <message>
        <source>&amp;Delimiter Character:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source> ASCII     Char    Ctrl</source>
        <extracomment>Column headings over the list: each word begins where the English one does (columns 1, 11, 19).</extracomment>
        <translation> ASCII     Zeichen Strg</translation>
    </message>
    <message>
        <source>&amp;Maximum Number of Data Fields:</source>
        <translation>&amp;Höchstzahl der Datenfelder:</translation>
    </message>
</context>
<context>
    <name>tessaron::FixedLengthDialog</name>
    <message>
        <source>Fixed Length Record</source>
        <translation>Datensatz fester Länge</translation>
    </message>
    <message>
        <source>Enter Total Record Length of Fixed Length Records (1-32766) Including trailing Cr or CrLf</source>
        <translation>Geben Sie die Gesamtlänge der Datensätze fester Länge ein (1-32766), einschließlich des abschließenden Cr oder CrLf</translation>
    </message>
    <message>
        <source>Record &amp;Length:</source>
        <translation>Datensatz&amp;länge:</translation>
    </message>
</context>
<context>
    <name>tessaron::HelpWindow</name>
    <message>
        <source>Tessaron Help</source>
        <translation>Tessaron-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search the manual</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <source>Lists the pages that hold every word; Enter goes to the next place</source>
        <translation>Listet die Seiten, die jedes Wort enthalten; die Eingabetaste springt zur nächsten Fundstelle</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Gesuchte Wörter</translation>
    </message>
    <message>
        <source>C&amp;ontents:</source>
        <translation>&amp;Inhalt:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The pages of the manual</source>
        <translation>Die Seiten des Handbuchs</translation>
    </message>
    <message>
        <source>Manual page</source>
        <translation>Handbuchseite</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Tessaron Help - %1</source>
        <translation>Tessaron-Hilfe - %1</translation>
    </message>
    <message>
        <source>No page holds these words.</source>
        <translation>Keine Seite enthält diese Wörter.</translation>
    </message>
    <message>
        <source>1 page holds them.</source>
        <translation>1 Seite enthält sie.</translation>
    </message>
    <message>
        <source>%1 pages hold them.</source>
        <translation>%1 Seiten enthalten sie.</translation>
    </message>
</context>
<context>
    <name>tessaron::HotKeyEditor</name>
    <message>
        <source>Hot Keys and Hot Key Actions </source>
        <translation>Tastenkürzel und ihre Aktionen </translation>
    </message>
    <message>
        <source>Press the key combination of the hot key; Tab moves on to the Keystroke List button</source>
        <translation>Drücken Sie die Tastenkombination des Tastenkürzels; Tab springt weiter zur Schaltfläche „Tastenliste“</translation>
    </message>
    <message>
        <source>O&amp;utput String:</source>
        <translation>A&amp;usgabetext:</translation>
    </message>
    <message>
        <source>Hot Key Ac&amp;tion:</source>
        <translation>A&amp;ktion des Tastenkürzels:</translation>
    </message>
    <message>
        <source>Hot Key Ke&amp;ystroke:</source>
        <translation>Tastenkombi&amp;nation:</translation>
    </message>
    <message>
        <source>&amp;Hot Key:</source>
        <translation>&amp;Tastenkürzel:</translation>
    </message>
</context>
<context>
    <name>tessaron::HotKeyPicker</name>
    <message>
        <source>Select Hot Key</source>
        <translation>Tastenkürzel wählen</translation>
    </message>
</context>
<context>
    <name>tessaron::KeyPicker</name>
    <message>
        <source>Select Keystroke:</source>
        <translation>Tastenanschlag wählen:</translation>
    </message>
</context>
<context>
    <name>tessaron::KeystrokeTargetDialog</name>
    <message>
        <source>&amp;Pick Window...</source>
        <translation>Fenster &amp;wählen...</translation>
    </message>
    <message>
        <source>Click a window to take its title</source>
        <translation>Klicken Sie auf ein Fenster, um seinen Titel zu übernehmen</translation>
    </message>
    <message>
        <source>Click the window to type into; Esc cancels.</source>
        <translation>Klicken Sie auf das Fenster, in das getippt werden soll; Esc bricht ab.</translation>
    </message>
    <message>
        <source>Pointing at a window needs an X11 desktop</source>
        <translation>Das Zeigen auf ein Fenster braucht einen X11-Desktop</translation>
    </message>
    <message>
        <source>Send Keystrokes To:</source>
        <translation>Tastenanschläge senden an:</translation>
    </message>
    <message>
        <source>Application &amp;Title Bar Text:</source>
        <translation>&amp;Titelleiste des Programms:</translation>
    </message>
    <message>
        <source>Part of the title of the window that receives the keystrokes</source>
        <translation>Ein Teil des Titels des Fensters, das die Tastenanschläge erhält</translation>
    </message>
    <message>
        <source>Co&amp;mmand Line:</source>
        <translation>&amp;Befehlszeile:</translation>
    </message>
    <message>
        <source>The program started when no window has that title</source>
        <translation>Das Programm, das gestartet wird, wenn kein Fenster diesen Titel hat</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Time &amp;Delay Between Keystrokes (ms):</source>
        <translation>&amp;Pause zwischen Tastenanschlägen (ms):</translation>
    </message>
    <message>
        <source>In &quot;Send Keystrokes&quot; mode, Tessaron converts incoming serial data to keystrokes and sends the keystrokes to another application program.</source>
        <translation>Im Modus „Tastenanschläge senden“ wandelt Tessaron die eingehenden seriellen Daten in Tastenanschläge um und sendet sie an ein anderes Programm.</translation>
    </message>
    <message>
        <source>The &quot;Application Title Bar Text&quot; and &quot;Command Line&quot; allow you to specify the application that is to receive all keystrokes from Tessaron. Leave both items blank to have Tessaron send keystrokes to whatever window has the input focus when the serial data is received.</source>
        <translation>Mit „Titelleiste des Programms“ und „Befehlszeile“ bestimmen Sie das Programm, das alle Tastenanschläge von Tessaron erhält. Bleiben beide leer, sendet Tessaron die Tastenanschläge an das Fenster, das beim Empfang der seriellen Daten den Eingabefokus hat.</translation>
    </message>
    <message>
        <source>The Time Delay Between Keystrokes is the amount of time Tessaron will wait between each keystroke sent to the target application program.<byte value="xd"/>Set to 0 for the fastest possible data transfer.<byte value="xd"/>Set to higher values for applications that have trouble receiving keystrokes from Tessaron.</source>
        <translation>Die Pause zwischen Tastenanschlägen ist die Zeit, die Tessaron zwischen zwei an das Zielprogramm gesendeten Tastenanschlägen wartet.<byte value="xd"/>Mit 0 werden die Daten so schnell wie möglich übertragen.<byte value="xd"/>Höhere Werte helfen Programmen, die Tastenanschläge von Tessaron nicht schnell genug annehmen.</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*</source>
        <translation>Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>tessaron::MqttDialog</name>
    <message>
        <source>MQTT</source>
        <translation>MQTT</translation>
    </message>
    <message>
        <source>Broker &amp;URL:</source>
        <translation>Broker-&amp;URL:</translation>
    </message>
    <message>
        <source>mqtt://broker.local:1883 (empty: off)</source>
        <translation>mqtt://broker.local:1883 (leer: aus)</translation>
    </message>
    <message>
        <source>C&amp;lient ID:</source>
        <translation>&amp;Client-ID:</translation>
    </message>
    <message>
        <source>tessaron-&lt;host&gt;-&lt;topic&gt;</source>
        <translation>tessaron-&lt;Host&gt;-&lt;Thema&gt;</translation>
    </message>
    <message>
        <source>&amp;Topic Root:</source>
        <translation>&amp;Topic-Präfix:</translation>
    </message>
    <message>
        <source>tessaron/&lt;host&gt;/&lt;topic&gt;</source>
        <translation>tessaron/&lt;Host&gt;/&lt;Thema&gt;</translation>
    </message>
    <message>
        <source>0: at most once, 1: at least once</source>
        <translation>0: höchstens einmal, 1: mindestens einmal</translation>
    </message>
    <message>
        <source>&amp;QoS:</source>
        <translation>&amp;QoS:</translation>
    </message>
    <message>
        <source>&amp;Retain Field Values</source>
        <translation>Feldwerte &amp;behalten (retain)</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>Benutzer&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Password File:</source>
        <translation>&amp;Passwortdatei:</translation>
    </message>
    <message>
        <source>a file holding the password</source>
        <translation>eine Datei, die das Passwort enthält</translation>
    </message>
    <message>
        <source>C&amp;A File:</source>
        <translation>CA-&amp;Datei:</translation>
    </message>
    <message>
        <source>for mqtts:// (empty: the system&apos;s)</source>
        <translation>für mqtts:// (leer: die des Systems)</translation>
    </message>
    <message>
        <source>Queue Li&amp;mit:</source>
        <translation>&amp;Warteschlange (max.):</translation>
    </message>
    <message>
        <source>How many records wait for the broker while it cannot be reached</source>
        <translation>Wie viele Datensätze auf den Broker warten, solange er nicht erreichbar ist</translation>
    </message>
    <message>
        <source>Accept Comman&amp;ds</source>
        <translation>Befehle anne&amp;hmen</translation>
    </message>
    <message>
        <source>Allo&amp;wed Commands:</source>
        <translation>&amp;Erlaubte Befehle:</translation>
    </message>
    <message>
        <source>command names, such as SEND PUSH RESET</source>
        <translation>Befehlsnamen, etwa SEND PUSH RESET</translation>
    </message>
    <message>
        <source>The commands a message on &lt;root&gt;/execute may run; any other is answered false. SENDFILE, CONFIG and APPEXIT let whoever may publish there read files, load configurations or end the program.</source>
        <translation>Die Befehle, die eine Nachricht auf &lt;root&gt;/execute ausführen darf; jeder andere wird mit false beantwortet. SENDFILE, CONFIG und APPEXIT ließen jeden, der dort veröffentlichen darf, Dateien lesen, Konfigurationen laden oder das Programm beenden.</translation>
    </message>
</context>
<context>
    <name>tessaron::OutputStringEditor</name>
    <message>
        <source>Output String Editor</source>
        <translation>Ausgabetexte</translation>
    </message>
    <message>
        <source>Button Controlled Output</source>
        <translation>Ausgabe per Schaltfläche</translation>
    </message>
    <message>
        <source>String &amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>O&amp;utput String</source>
        <translation>A&amp;usgabetext</translation>
    </message>
    <message>
        <source>Button Ca&amp;ption</source>
        <translation>&amp;Beschriftung</translation>
    </message>
    <message>
        <source>The text on the string&apos;s button in the runtime window</source>
        <translation>Der Text auf der Schaltfläche des Ausgabetexts im Ostrel-Fenster</translation>
    </message>
    <message>
        <source>Timed Automatic Output</source>
        <translation>Zeitgesteuerte Ausgabe</translation>
    </message>
    <message>
        <source>Timer Action</source>
        <translation>Timer-Aktion</translation>
    </message>
    <message>
        <source>Transmit &amp;String</source>
        <translation>Text &amp;senden</translation>
    </message>
    <message>
        <source>Toggle &amp;DTR</source>
        <translation>&amp;DTR umschalten</translation>
    </message>
    <message>
        <source>Issue &amp;Break</source>
        <translation>BREA&amp;K senden</translation>
    </message>
    <message>
        <source>Enable &amp;Timer On Activation</source>
        <translation>&amp;Timer beim Aktivieren einschalten</translation>
    </message>
    <message>
        <source>Time&amp;r Controlled Output String</source>
        <translation>Zeitgesteue&amp;rter Ausgabetext</translation>
    </message>
    <message>
        <source>&amp;Interval (ms)</source>
        <translation>&amp;Intervall (ms)</translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation>ASCII-Tab&amp;elle...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Ac&amp;knowledgement String</source>
        <translation>&amp;Quittungstext</translation>
    </message>
</context>
<context>
    <name>tessaron::PlotWindow</name>
    <message>
        <source>How much the chart shows: the last so many readings, or minutes up to the newest reading</source>
        <translation>Wie viel das Diagramm zeigt: die letzten so vielen Messwerte oder Minuten bis zum neuesten Messwert</translation>
    </message>
    <message>
        <source>readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Unit of the span</source>
        <translation>Einheit des Bereichs</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Readings below it are drawn red; empty: no lower limit</source>
        <translation>Messwerte darunter werden rot gezeichnet; leer: keine Untergrenze</translation>
    </message>
    <message>
        <source>Readings above it are drawn red; empty: no upper limit</source>
        <translation>Messwerte darüber werden rot gezeichnet; leer: keine Obergrenze</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>The readings shown: record number, time and the field&apos;s text</source>
        <translation>Die gezeigten Messwerte: Datensatznummer, Zeit und der Text des Feldes</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>&amp;PNG exportieren...</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Outside the limits</source>
        <translation>Außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Feld:</translation>
    </message>
    <message>
        <source>&amp;Last:</source>
        <translation>&amp;Letzte:</translation>
    </message>
    <message>
        <source>L&amp;ow limit:</source>
        <translation>&amp;Untergrenze:</translation>
    </message>
    <message>
        <source>&amp;High limit:</source>
        <translation>&amp;Obergrenze:</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Plot - %1</source>
        <translation>Diagramm - %1</translation>
    </message>
    <message>
        <source>No readings yet</source>
        <translation>Noch keine Messwerte</translation>
    </message>
    <message>
        <source>Min %1   Max %2   Mean %3   Std dev %4   Count %5</source>
        <translation>Min. %1   Max. %2   Mittel %3   Std.-Abw. %4   Anzahl %5</translation>
    </message>
    <message>
        <source>   Skipped %1 (not numbers)</source>
        <translation>   Übersprungen %1 (keine Zahlen)</translation>
    </message>
    <message>
        <source>   (suspended)</source>
        <translation>   (angehalten)</translation>
    </message>
    <message>
        <source>Export Series As...</source>
        <translation>Messreihe exportieren als...</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The series could not be written to %1.</source>
        <translation>Die Messreihe konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>File I/O Error</source>
        <translation>Fehler beim Lesen oder Schreiben der Datei</translation>
    </message>
    <message>
        <source>Export Chart As...</source>
        <translation>Diagramm exportieren als...</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>PNG-Bilder (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The chart could not be written to %1.</source>
        <translation>Das Diagramm konnte nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>tessaron::PortAnalyzerWindow</name>
    <message>
        <source>Port Analyze</source>
        <translation>Schnittstellenanalyse</translation>
    </message>
    <message>
        <source>&amp;Total Byte Count:</source>
        <translation>Bytes &amp;gesamt:</translation>
    </message>
    <message>
        <source>Selected Text:</source>
        <translation>Markierter Text:</translation>
    </message>
    <message>
        <source>Start P&amp;osition:</source>
        <translation>Startp&amp;osition:</translation>
    </message>
    <message>
        <source>B&amp;yte Count:</source>
        <translation>Anzahl B&amp;ytes:</translation>
    </message>
    <message>
        <source>&amp;Analyze Input</source>
        <translation>Analys&amp;ieren</translation>
    </message>
    <message>
        <source>&amp;DTR~</source>
        <translation>&amp;DTR~</translation>
    </message>
    <message>
        <source>&amp;Break</source>
        <translation>B&amp;reak</translation>
    </message>
    <message>
        <source>Save &amp;Received...</source>
        <translation>Empfang speic&amp;hern...</translation>
    </message>
    <message>
        <source>Write the bytes received so far to a file, unchanged (for tessaron --replay)</source>
        <translation>Die bisher empfangenen Bytes unverändert in eine Datei schreiben (für tessaron --replay)</translation>
    </message>
    <message>
        <source>Activate Pre-Input C&amp;haracter Translation Table</source>
        <translation>Zeichenumsetzung vor der Eingabe an&amp;wenden</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Text: the bytes as the input box shows them; Hex: offset, hex and characters; Timestamps: one line per burst or record with its time, and what was sent</source>
        <translation>Text: die Bytes wie im Eingabefeld; Hex: Versatz, Hex und Zeichen; Zeitstempel: eine Zeile je Schub oder Datensatz mit ihrer Zeit, und was gesendet wurde</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Ansicht:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Timestamps: bytes that arrive within this gap of the bytes before are one line</source>
        <translation>Zeitstempel: Bytes, die innerhalb dieses Abstands nach den vorigen eintreffen, bilden eine Zeile</translation>
    </message>
    <message>
        <source>&amp;Gap:</source>
        <translation>Abs&amp;tand:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Keep the view as it is; what arrives meanwhile is kept and counted</source>
        <translation>Die Ansicht anhalten; was inzwischen eintrifft, wird behalten und gezählt</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Capt&amp;ure...</source>
        <translation>Auf&amp;zeichnen...</translation>
    </message>
    <message>
        <source>Write the session to a file: the received bytes (.bin, for tessaron --replay) or the timestamped hex text (.txt)</source>
        <translation>Die Sitzung in eine Datei schreiben: die empfangenen Bytes (.bin, für tessaron --replay) oder den Hex-Text mit Zeitstempeln (.txt)</translation>
    </message>
    <message>
        <source>text, or hex: 0d 0a</source>
        <translation>Text oder Hex: 0d 0a</translation>
    </message>
    <message>
        <source>Find text; in the Hex and Timestamps views hex bytes too (&quot;0d 0a&quot;). Enter or F3: next</source>
        <translation>Text suchen; in den Ansichten Hex und Zeitstempel auch Hex-Bytes („0d 0a“). Eingabetaste oder F3: weiter</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>tessaron::PortSettingsDialog</name>
    <message>
        <source>Tessaron Serial Port Settings</source>
        <translation>Tessaron - Einstellungen der seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>Co&amp;nnector</source>
        <translation>A&amp;nschluss</translation>
    </message>
    <message>
        <source>De&amp;vice:</source>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>(none: type the path of the device)</source>
        <translation>(keines: geben Sie den Pfad des Geräts ein)</translation>
    </message>
    <message>
        <source>The device file this connector stands for, such as /dev/ttyUSB0</source>
        <translation>Die Gerätedatei, für die dieser Anschluss steht, etwa /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>Devices found on this syst&amp;em:</source>
        <translation>Auf diesem System gefundene G&amp;eräte:</translation>
    </message>
    <message>
        <source>&amp;Use Device for This Connector</source>
        <translation>Gerät für diesen Anschluss &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Baud  Rate</source>
        <translation>&amp;Baudrate</translation>
    </message>
    <message>
        <source>&amp;Parity</source>
        <translation>&amp;Parität</translation>
    </message>
    <message>
        <source>&amp;Data Bits</source>
        <translation>&amp;Datenbits</translation>
    </message>
    <message>
        <source>&amp;Stop Bits</source>
        <translation>&amp;Stoppbits</translation>
    </message>
    <message>
        <source>&amp;Flow Control</source>
        <translation>&amp;Flusssteuerung</translation>
    </message>
    <message>
        <source>&amp;Input Buffer Size:</source>
        <translation>E&amp;ingabepuffer:</translation>
    </message>
    <message>
        <source>Outpu&amp;t Buffer Size:</source>
        <translation>Ausgabep&amp;uffer:</translation>
    </message>
    <message>
        <source>In bytes, from 128 to 131072</source>
        <translation>Größe in Bytes, von 128 bis 131072</translation>
    </message>
    <message>
        <source>(the default device for this connector)</source>
        <translation>(das Standardgerät dieses Anschlusses)</translation>
    </message>
</context>
<context>
    <name>tessaron::PreferencesDialog</name>
    <message>
        <source>Tessaron Preferences</source>
        <translation>Tessaron - Voreinstellungen</translation>
    </message>
    <message>
        <source>&amp;Beep on Input</source>
        <translation>&amp;Signalton bei Eingabe</translation>
    </message>
    <message>
        <source>&amp;Minimize on Activation</source>
        <translation>Beim Aktivieren &amp;minimieren</translation>
    </message>
    <message>
        <source>Activate &amp;Initially Suspended</source>
        <translation>Beim Aktivieren ange&amp;halten</translation>
    </message>
    <message>
        <source>Display Ostrel Window Always on &amp;Top</source>
        <translation>Ostrel-Fenster immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Display DTR To&amp;ggle Button in Ostrel Window</source>
        <translation>DTR-&amp;Umschalter im Ostrel-Fenster zeigen</translation>
    </message>
    <message>
        <source>Display B&amp;REAK Button in Ostrel Window</source>
        <translation>&amp;BREAK-Schaltfläche im Ostrel-Fenster zeigen</translation>
    </message>
    <message>
        <source>Display &amp;Date/Time in Ostrel Window</source>
        <translation>&amp;Datum/Uhrzeit im Ostrel-Fenster zeigen</translation>
    </message>
    <message>
        <source>Date/Time &amp;Format:</source>
        <translation>&amp;Format für Datum/Uhrzeit:</translation>
    </message>
    <message>
        <source>A format expression, such as dd/mm/yyyy hh:nn:ss</source>
        <translation>Ein Formatausdruck, etwa dd/mm/yyyy hh:nn:ss</translation>
    </message>
    <message>
        <source>Tessaron DDE Topic</source>
        <translation>DDE-Thema von Tessaron</translation>
    </message>
    <message>
        <source>&amp;Use Com Port Name As DDE Topic (i.e.&quot;COM1&quot;)</source>
        <translation>Schnittstellen&amp;namen als DDE-Thema verwenden (z. B. „COM1“)</translation>
    </message>
    <message>
        <source>&amp;Specify Topic:</source>
        <translation>&amp;Eigenes Thema:</translation>
    </message>
    <message>
        <source>DDE topic</source>
        <translation>DDE-Thema</translation>
    </message>
    <message>
        <source>The topic other programs name to reach this configuration&apos;s data</source>
        <translation>Das Thema, unter dem andere Programme die Daten dieser Konfiguration erreichen</translation>
    </message>
    <message>
        <source>M&amp;QTT...</source>
        <translation>M&amp;QTT...</translation>
    </message>
    <message>
        <source>Dat&amp;abase...</source>
        <translation>Datenban&amp;k...</translation>
    </message>
</context>
<context>
    <name>tessaron::RecordDefinitionEditor</name>
    <message>
        <source>Input Record Definition Editor</source>
        <translation>Datensatzdefinition</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Input &amp;Filter</source>
        <translation>Eingabe&amp;filter</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>Fo&amp;rmat Expression</source>
        <translation>Fo&amp;rmatausdruck</translation>
    </message>
    <message>
        <source>A named format or a format expression, such as 0.00</source>
        <translation>Ein benanntes Format oder ein Formatausdruck, etwa 0.00</translation>
    </message>
    <message>
        <source>&amp;Math Expression</source>
        <translation>Re&amp;chenausdruck</translation>
    </message>
    <message>
        <source>Computes the field from the record, such as Field(1)*1000</source>
        <translation>Berechnet das Feld aus dem Datensatz, etwa Field(1)*1000</translation>
    </message>
    <message>
        <source>Bytes Defined:</source>
        <translation>Definierte Bytes:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>&amp;Previous Field</source>
        <translation>Vor&amp;heriges Feld</translation>
    </message>
    <message>
        <source>&amp;Next Field</source>
        <translation>&amp;Nächstes Feld</translation>
    </message>
    <message>
        <source>&amp;Keystroke List...</source>
        <translation>&amp;Tastenliste...</translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation>ASCII-Ta&amp;belle...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tessaron::RecordEventsDialog</name>
    <message>
        <source>Start and End Of Record Events</source>
        <translation>Beginn und Ende der Datensätze</translation>
    </message>
    <message>
        <source>Any of these characters; the ASCII Chart inserts one that cannot be typed</source>
        <translation>Jedes dieser Zeichen; die ASCII-Tabelle fügt eines ein, das sich nicht tippen lässt</translation>
    </message>
    <message>
        <source>&amp;Start Of Record Event</source>
        <translation>&amp;Beginn des Datensatzes</translation>
    </message>
    <message>
        <source>Any Character Received</source>
        <translation>Beliebiges Zeichen empfangen</translation>
    </message>
    <message>
        <source>Alpha/Numeric Char Received</source>
        <translation>Alphanumerisches Zeichen empfangen</translation>
    </message>
    <message>
        <source>Numeric Char Received</source>
        <translation>Ziffer empfangen</translation>
    </message>
    <message>
        <source>Special Char Received:</source>
        <translation>Sonderzeichen empfangen:</translation>
    </message>
    <message>
        <source>Special characters that start a record</source>
        <translation>Sonderzeichen, die einen Datensatz beginnen</translation>
    </message>
    <message>
        <source>&amp;End Of Record Event</source>
        <translation>&amp;Ende des Datensatzes</translation>
    </message>
    <message>
        <source>Carriage Return or CrLf Received</source>
        <translation>Wagenrücklauf (Cr) oder CrLf empfangen</translation>
    </message>
    <message>
        <source>Time Delay Between Records</source>
        <translation>Pause zwischen den Datensätzen</translation>
    </message>
    <message>
        <source>Fixed number of Bytes Received</source>
        <translation>Feste Anzahl Bytes empfangen</translation>
    </message>
    <message>
        <source>Special characters that end a record</source>
        <translation>Sonderzeichen, die einen Datensatz beenden</translation>
    </message>
    <message>
        <source>&amp;ASCII Chart...</source>
        <translation>ASCII-&amp;Tabelle...</translation>
    </message>
</context>
<context>
    <name>tessaron::RecordStructureDialog</name>
    <message>
        <source>Input Record Structure</source>
        <translation>Aufbau der Datensätze</translation>
    </message>
    <message>
        <source>Please select the overall structure of the data records that you will be receiving from your serial device.</source>
        <translation>Bitte wählen Sie den Aufbau der Datensätze, die Sie von Ihrem seriellen Gerät empfangen.</translation>
    </message>
    <message>
        <source>Each data record contains a &amp;single data field</source>
        <translation>Jeder Datensatz enthält ein &amp;einzelnes Datenfeld</translation>
    </message>
    <message>
        <source>Each record contains multiple &amp;delimited data fields</source>
        <translation>Jeder Datensatz enthält mehrere &amp;getrennte Datenfelder</translation>
    </message>
    <message>
        <source>Each record contains multiple &amp;fixed length data fields</source>
        <translation>Jeder Datensatz enthält mehrere Datenfelder &amp;fester Länge</translation>
    </message>
</context>
<context>
    <name>tessaron::RuntimeWindow</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Command Link</source>
        <translation>Befehlsverknüpfung &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Refresh Command Link</source>
        <translation>Befehlsverknüpfung e&amp;rneuern</translation>
    </message>
    <message>
        <source>&amp;Terminate Command Link</source>
        <translation>Befehlsverknüpfung &amp;trennen</translation>
    </message>
    <message>
        <source>Paste &amp;Output Buffer Link</source>
        <translation>&amp;Ausgabepuffer-Verknüpfung einfügen</translation>
    </message>
    <message>
        <source>Refresh Output &amp;Buffer Link</source>
        <translation>Ausgabepuffer-Verknüpfung erne&amp;uern</translation>
    </message>
    <message>
        <source>Terminate Output Buffer &amp;Link</source>
        <translation>Ausgabepuffer-Verknüpfung tre&amp;nnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Resume For &amp;One Record</source>
        <translation>Für einen &amp;Datensatz fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Reset Tessaron</source>
        <translation>Tessaron &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>&amp;Open Tessaron</source>
        <translation>Tessaron ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;About Tessaron</source>
        <translation>&amp;Info über Tessaron</translation>
    </message>
    <message>
        <source>&amp;DTR~</source>
        <translation>&amp;DTR~</translation>
    </message>
    <message>
        <source>&amp;Break</source>
        <translation>B&amp;reak</translation>
    </message>
    <message>
        <source>Input Field(s)</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Record #</source>
        <translation>Satz-Nr.</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Datensatznummer</translation>
    </message>
    <message>
        <source>Date/Time:</source>
        <translation>Datum/Zeit:</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Output buffer link</source>
        <translation>Verknüpfung zum Ausgabepuffer</translation>
    </message>
    <message>
        <source>Command link</source>
        <translation>Befehlsverknüpfung</translation>
    </message>
    <message>
        <source> - %1 received bytes dropped</source>
        <translation> - %1 empfangene Bytes verworfen</translation>
    </message>
    <message>
        <source>Tessaron Error</source>
        <translation>Tessaron-Fehler</translation>
    </message>
    <message>
        <source>The configuration is not activated. Choose another transfer mode, or run Tessaron on an X11 desktop to send keystrokes.</source>
        <translation>Die Konfiguration wird nicht aktiviert. Wählen Sie eine andere Übertragungsart, oder starten Sie Tessaron auf einem X11-Desktop, um Tastenanschläge zu senden.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>A live chart of a field, with its statistics</source>
        <translation>Ein laufend aktualisiertes Diagramm eines Feldes, mit seiner Statistik</translation>
    </message>
</context>
<context>
    <name>tessaron::SetupDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tessaron::SetupWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Send Keystrokes To...</source>
        <translation>&amp;Tastenanschläge senden an...</translation>
    </message>
    <message>
        <source>&amp;DDE Server...</source>
        <translation>&amp;DDE-Server...</translation>
    </message>
    <message>
        <source>&amp;Log To Disk...</source>
        <translation>&amp;Protokoll in Datei...</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Schnittstelle</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Analyze...</source>
        <translation>&amp;Analysieren...</translation>
    </message>
    <message>
        <source>&amp;Beep On Input</source>
        <translation>&amp;Signalton bei Eingabe</translation>
    </message>
    <message>
        <source>&amp;Define</source>
        <translation>D&amp;efinieren</translation>
    </message>
    <message>
        <source>Input Data Record &amp;Structure...</source>
        <translation>&amp;Aufbau der Datensätze...</translation>
    </message>
    <message>
        <source>Pre-&amp;Input Character Translations...</source>
        <translation>Zeichenumsetzung vor der &amp;Eingabe...</translation>
    </message>
    <message>
        <source>Pre-&amp;Transfer Character Translations...</source>
        <translation>Zeichenumsetzung vor der Übe&amp;rtragung...</translation>
    </message>
    <message>
        <source>Serial &amp;Output Strings...</source>
        <translation>Serielle Ausgabe&amp;texte...</translation>
    </message>
    <message>
        <source>&amp;Hot Keys and Hot Key Actions...</source>
        <translation>Tasten&amp;kürzel und ihre Aktionen...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Voreinstellungen...</translation>
    </message>
    <message>
        <source>&amp;Command Source DDE Link...</source>
        <translation>DDE-Verknüpfung für &amp;Befehle...</translation>
    </message>
    <message>
        <source>Output &amp;Buffer DDE Link...</source>
        <translation>DDE-Verknüpfung für den Ausgabe&amp;puffer...</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Aktivieren</translation>
    </message>
    <message>
        <source>&amp;Test Mode</source>
        <translation>&amp;Testmodus</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Normalbetrieb</translation>
    </message>
    <message>
        <source>&amp;Virtual Instrument Mode</source>
        <translation>&amp;Virtuelles Gerät</translation>
    </message>
    <message>
        <source>Activate Initially &amp;Suspended</source>
        <translation>Beim Aktivieren &amp;angehalten</translation>
    </message>
    <message>
        <source>&amp;Minimize On Activation</source>
        <translation>Beim Aktivieren &amp;minimieren</translation>
    </message>
    <message>
        <source>Always &amp;On Top</source>
        <translation>Immer im Vor&amp;dergrund</translation>
    </message>
    <message>
        <source>Display DT&amp;R Toggle Button</source>
        <translation>DTR-&amp;Umschalter zeigen</translation>
    </message>
    <message>
        <source>Display &amp;Break Button</source>
        <translation>&amp;BREAK-Schaltfläche zeigen</translation>
    </message>
    <message>
        <source>&amp;Display Date/Time...</source>
        <translation>Datum/&amp;Zeit zeigen...</translation>
    </message>
    <message>
        <source>Set Tessaron DDE To&amp;pic...</source>
        <translation>DDE-Thema &amp;festlegen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>ORVtech on the &amp;Web</source>
        <translation>ORVtech im &amp;Web</translation>
    </message>
    <message>
        <source>Tessaron On-Line &amp;Support</source>
        <translation>Tessaron-&amp;Support im Netz</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Tessaron Setup (Untitled)</source>
        <translation>Tessaron-Einrichtung (unbenannt)</translation>
    </message>
    <message>
        <source>Tessaron Setup (%1)</source>
        <translation>Tessaron-Einrichtung (%1)</translation>
    </message>
    <message>
        <source>File %1 has changed. Save?</source>
        <translation>Die Datei %1 wurde geändert. Speichern?</translation>
    </message>
    <message>
        <source>Save Current Configuration?</source>
        <translation>Aktuelle Konfiguration speichern?</translation>
    </message>
    <message>
        <source>Open Tessaron Configuration...</source>
        <translation>Tessaron-Konfiguration öffnen...</translation>
    </message>
    <message>
        <source>Tessaron Config (*.QR3)|*.QR3|Tessaron 1.x Config (*.QR1)|*.QR1|All Files (*.*)|*.*</source>
        <translation>Tessaron-Konfiguration (*.QR3)|*.QR3|Tessaron-1.x-Konfiguration (*.QR1)|*.QR1|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save Tessaron Configuration As...</source>
        <translation>Tessaron-Konfiguration speichern unter...</translation>
    </message>
    <message>
        <source>Tessaron Config (*.QR3)|*.QR3|All Files (*.*)|*.*</source>
        <translation>Tessaron-Konfiguration (*.QR3)|*.QR3|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Log Incoming Serial Data To File...</source>
        <translation>Eingehende serielle Daten in Datei protokollieren...</translation>
    </message>
    <message>
        <source>Tessaron Log (*.log)|*.log|All Files (*.*)|*.*</source>
        <translation>Tessaron-Protokoll (*.log)|*.log|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Enter Format Expression for Date/Time Display</source>
        <translation>Formatausdruck für die Anzeige von Datum und Uhrzeit eingeben</translation>
    </message>
    <message>
        <source>Date/Time Format</source>
        <translation>Format für Datum/Uhrzeit</translation>
    </message>
</context>
<context>
    <name>tessaron::TimeDelayDialog</name>
    <message>
        <source>Timed Input</source>
        <translation>Zeitgesteuerte Eingabe</translation>
    </message>
    <message>
        <source>Please enter the minimum amount of time in clock ticks between the input of each data record (1 clock tick=1/18 sec).</source>
        <translation>Bitte geben Sie die Mindestzeit in Ticks zwischen dem Eintreffen zweier Datensätze ein (1 Tick = 1/18 s).</translation>
    </message>
    <message>
        <source>&amp;Min. time between the arrival of each data record (clock ticks):</source>
        <translation>&amp;Mindestzeit zwischen zwei Datensätzen (Ticks):</translation>
    </message>
</context>
<context>
    <name>tessaron::TranslationTableDialog</name>
    <message>
        <source>Ascii     Ansi     Ascii                  Current</source>
        <extracomment>Column headings over the table: each word begins where the English one does (columns 0, 10, 19, 42).</extracomment>
        <translation>ASCII     ANSI     ASCII                  Aktuell</translation>
    </message>
    <message>
        <source>Value    Char    Control               Translation</source>
        <extracomment>Column headings over the table: each word begins where the English one does (columns 0, 9, 17, 39).</extracomment>
        <translation>Wert     Zeichen Steuerz.              Umsetzung</translation>
    </message>
    <message>
        <source>Translation table</source>
        <translation>Umsetzungstabelle</translation>
    </message>
    <message>
        <source>One line per character code: its value, the character, its control name and what it is translated to</source>
        <translation>Eine Zeile je Zeichencode: sein Wert, das Zeichen, der Name des Steuerzeichens und seine Umsetzung</translation>
    </message>
    <message>
        <source>&amp;Translate...</source>
        <translation>&amp;Umsetzen...</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>Alles &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tessaron::VirtualDeviceWindow</name>
    <message>
        <source>Tessaron - Virtual Serial Device</source>
        <translation>Tessaron - virtuelles serielles Gerät</translation>
    </message>
    <message>
        <source>&amp;Input Buffer - (from Tessaron)</source>
        <translation>&amp;Eingangspuffer (von Tessaron)</translation>
    </message>
    <message>
        <source>Output - (to Tessaron)</source>
        <translation>Ausgabe (an Tessaron)</translation>
    </message>
</context>
</TS>
