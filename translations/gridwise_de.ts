<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>RndmStrs</name>
    <message>
        <source>Please try again.</source>
        <translation>Bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Wenn du diese Nachricht siehst (während das Programm läuft), ruf deinen Abgeordneten an!</translation>
    </message>
</context>
</TS>
