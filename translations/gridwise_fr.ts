<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>RndmStrs</name>
    <message>
        <source>Please try again.</source>
        <translation>Essaie encore une fois.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Si tu vois ce message (pendant que le programme tourne), appelle ton député !</translation>
    </message>
</context>
</TS>
