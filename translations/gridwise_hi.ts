<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>।</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>आकार %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s गुणा %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbean का Numberthon - गुणा मोड</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s जमा %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzy का Numberthon - जोड़ मोड</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s घटा %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlands का Numberthon: स्तंभ - पंक्ति</translation>
    </message>
    <message>
        <source>0 1 2 3 4 5 6 7 8 9</source>
        <extracomment>The column numbers 0 to 9, apart by blanks, as &quot;%s times %s&quot; says its first number. Leave them as they are unless the language says that number in a form of its own (Hungarian &quot;nullaszor egyszer kétszer háromszor ...&quot;).</extracomment>
        <translation>0 1 2 3 4 5 6 7 8 9</translation>
    </message>
</context>
<context>
    <name>RndmStrs</name>
    <message>
        <source>Please try again.</source>
        <translation>फिर से कोशिश करो।</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>अगर तुम्हें यह संदेश दिखे (प्रोग्राम चलते समय, मतलब), तो अपने सांसद को फ़ोन करो!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>शाबाश, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>गणित का क्या कमाल का दिमाग़ है!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>बहुत बढ़िया!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>सुंदर, है ना?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>एकदम मस्त!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>ऐसे ही करते रहो!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>तुम ज़रूर जीनियस हो!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>बिलकुल Brainsworth जैसा दिमाग़!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>अरे बाप रे, बैटमैन!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>आऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊऊ, Marrowvale/Tansyford के भेड़िया-मानवो!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>[मध्य-][पश्चिम] के सबसे नटखट बच्चे ने फिर से कर दिखाया!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>मुझे तीसरी कक्षा में ही प्यार क्यों होना था (गणित से)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble “Wizzo” Pottleby ने फिर कमाल कर दिया!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s” एक मान्य पूर्णांक नहीं है</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>मोड</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzo का Numberthon - गुणा मोड</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>जोड़</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>घटाव</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Gridwise टीम</translation>
    </message>
    <message>
        <source>right</source>
        <translation>सही</translation>
    </message>
</context>
</TS>
