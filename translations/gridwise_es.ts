<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>RndmStrs</name>
    <message>
        <source>Please try again.</source>
        <translation>Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Si ves este mensaje (mientras el programa funciona), ¡llama a tu congresista!</translation>
    </message>
</context>
</TS>
