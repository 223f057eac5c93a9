# -*- coding: utf-8 -*-
"""Titles, story texts and epilogue captions of the twenty episodes.

Per episode and language: (title, story text, [caption of each epilogue picture]).
Tavi keeps the cafe on the hill, Remy is the painter from the town, Mocha is the cat.
Captions must not contain "/" (the epilogue file joins them with it).
"""

EPISODES = [
    {  # 1
        "eng": ("The Little Cafe",
                "On a hill where the cherry trees bloom, Tavi opened a little cafe: a striped awning, "
                "one window and the smell of fresh coffee. \"Someone will come,\" she told herself, "
                "and turned the sign to OPEN.",
                ["The first morning, the door smelled of fresh paint.",
                 "Tavi polished the window until it shone.",
                 "A cup of coffee on the roof, so no one could miss it."]),
        "jap": ("丘の上の小さなカフェ",
                "桜の咲く丘の上に、タビは小さなカフェを開きました。しま模様のひさしと窓がひとつ、"
                "それに淹れたてのコーヒーの香り。「きっと誰か来てくれる」そうつぶやいて、看板を「OPEN」にしました。",
                ["最初の朝、扉はぬりたてのペンキのにおいがしました。",
                 "タビは窓がぴかぴかになるまで磨きました。",
                 "屋根の上にはコーヒーカップ。見落とす人はいません。"]),
        "kor": ("언덕 위 작은 카페",
                "벚꽃이 피는 언덕 위에 타비는 작은 카페를 열었어요. 줄무늬 차양과 창문 하나, 그리고 갓 내린 커피 향. "
                "\"누군가 꼭 와 줄 거야.\" 타비는 간판을 OPEN으로 돌렸어요.",
                ["첫날 아침, 문에서는 새 페인트 냄새가 났어요.",
                 "타비는 창문이 반짝일 때까지 닦았어요.",
                 "지붕 위의 커피잔, 누구라도 알아볼 수 있게."]),
    },
    {  # 2
        "eng": ("A Rainy Visitor",
                "One grey afternoon a young painter ran in from the rain, his sketchbook hidden under "
                "his coat. His name was Remy. He only meant to wait for the rain to stop, but he "
                "stayed until closing time.",
                ["Rain tapped on the awning all afternoon.",
                 "Remy shook the drops off his umbrella.",
                 "The door opened with a little bell."]),
        "jap": ("雨の日のお客さん",
                "ある灰色の午後、スケッチブックをコートに隠した若い絵描きが、雨から逃げこんできました。"
                "彼の名前はレミ。雨宿りのつもりが、閉店まで居座ってしまいました。",
                ["ひさしを打つ雨の音が、午後じゅう続きました。",
                 "レミは傘のしずくをぱっぱと払いました。",
                 "扉を開けると、小さなベルが鳴りました。"]),
        "kor": ("비 오는 날의 손님",
                "어느 흐린 오후, 스케치북을 외투 속에 감춘 젊은 화가가 비를 피해 뛰어들어 왔어요. "
                "그의 이름은 레미. 잠깐 비만 피하려던 것이 문 닫을 때까지 머물고 말았죠.",
                ["오후 내내 차양 위로 빗소리가 톡톡 울렸어요.",
                 "레미는 우산의 빗방울을 탈탈 털었어요.",
                 "문을 열자 작은 종이 딸랑 울렸어요."]),
    },
    {  # 3
        "eng": ("The First Cup",
                "Tavi made Remy a cup of coffee, a little too strong and very warm. He drank it slowly "
                "and said it was the best in town. From then on he came every day, always to the seat "
                "by the window.",
                ["Steam curled up like a question mark.",
                 "Tavi waited to hear what he would say.",
                 "Not a drop was left in the cup."]),
        "jap": ("最初の一杯",
                "タビはレミにコーヒーを淹れました。ちょっと濃いめで、とても温かい一杯。レミはゆっくり飲んで"
                "「町でいちばんおいしい」と言いました。それから毎日、窓ぎわの席にやって来るようになりました。",
                ["湯気がくるりと、はてなの形にのぼりました。",
                 "タビはどきどきしながら感想を待ちました。",
                 "カップには一滴も残っていませんでした。"]),
        "kor": ("첫 번째 한 잔",
                "타비는 레미에게 커피를 내려 주었어요. 조금 진하고 아주 따뜻한 한 잔. 레미는 천천히 마시고는 "
                "동네에서 제일 맛있다고 했어요. 그날부터 레미는 매일 창가 자리에 찾아왔어요.",
                ["김이 물음표처럼 동그랗게 피어올랐어요.",
                 "타비는 두근거리며 그의 말을 기다렸어요.",
                 "컵에는 한 방울도 남지 않았어요."]),
    },
    {  # 4
        "eng": ("A Cat at the Window",
                "One morning an orange cat sat on the windowsill, looking in as if it owned the place. "
                "Tavi opened the window. The cat walked in, sniffed the tulip and curled up in the sun.",
                ["Nobody knew where the cat came from.",
                 "It stared at Tavi without blinking.",
                 "The tulip was its first friend."]),
        "jap": ("窓辺のねこ",
                "ある朝、窓辺にオレンジ色のねこが座っていました。まるで自分のお店みたいな顔をして。"
                "タビが窓を開けると、ねこはチューリップのにおいをかいで、日なたで丸くなりました。",
                ["ねこがどこから来たのか、誰も知りません。",
                 "ねこはまばたきもせずタビを見つめました。",
                 "最初の友だちはチューリップでした。"]),
        "kor": ("창가의 고양이",
                "어느 아침, 창턱에 주황색 고양이 한 마리가 앉아 있었어요. 마치 자기 가게인 것처럼 안을 들여다보면서요. "
                "타비가 창문을 열자 고양이는 튤립 냄새를 맡고는 햇볕 아래 몸을 말았어요.",
                ["고양이가 어디서 왔는지 아무도 몰랐어요.",
                 "고양이는 눈도 깜빡이지 않고 타비를 바라봤어요.",
                 "첫 친구는 튤립이었어요."]),
    },
    {  # 5
        "eng": ("Mocha Stays",
                "Remy said the cat was the colour of a café mocha, so its name became Mocha. Tavi "
                "brought a pretty blue bowl from home. Now the cafe had two regulars, and one of them "
                "never paid.",
                ["Mocha liked the name, or at least did not mind it.",
                 "Tavi laughed at how fast the bowl was empty.",
                 "Breakfast first, naps later."]),
        "jap": ("モカの居場所",
                "「カフェモカみたいな色だね」とレミが言って、ねこの名前はモカになりました。タビは家から"
                "きれいな青いお皿を持ってきました。これで常連さんは、ひとりと一匹。一匹のほうは、お代を払いません。",
                ["モカはその名前が気に入ったようです。たぶん。",
                 "あっという間に空になったお皿に、タビは笑いました。",
                 "まずは朝ごはん、お昼寝はそのあと。"]),
        "kor": ("모카가 머무는 곳",
                "레미가 카페모카 같은 색이라고 해서 고양이 이름은 모카가 되었어요. 타비는 집에서 예쁜 파란 그릇을 "
                "가져왔지요. 이제 카페에는 단골이 둘. 그중 하나는 한 번도 돈을 낸 적이 없어요.",
                ["모카는 그 이름이 마음에 든 것 같았어요. 아마도요.",
                 "순식간에 빈 그릇을 보고 타비는 웃음을 터뜨렸어요.",
                 "아침 먼저, 낮잠은 그다음."]),
    },
    {  # 6
        "eng": ("Books on the Shelf",
                "Remy brought his favourite books and filled the empty shelf. \"For rainy days,\" he "
                "said. Soon the guests were reading too, and the cafe grew quiet in the nicest way.",
                ["Every book came with a story about its owner.",
                 "Three shelves, and not a gap left.",
                 "Remy read the same page twice."]),
        "jap": ("本棚の本",
                "レミはお気に入りの本を持ってきて、空っぽの本棚をいっぱいにしました。「雨の日のために」。"
                "やがてお客さんも本を読むようになり、カフェはいちばん素敵なかたちで静かになりました。",
                ["どの本にも、持ち主の思い出がついてきました。",
                 "三段の棚に、すきまはひとつもありません。",
                 "レミは同じページを二回読みました。"]),
        "kor": ("책장 가득한 책",
                "레미는 좋아하는 책들을 가져와 텅 빈 책장을 채웠어요. \"비 오는 날을 위해서.\" 곧 손님들도 책을 "
                "읽기 시작했고, 카페는 가장 기분 좋은 방식으로 조용해졌어요.",
                ["책마다 주인의 이야기가 함께 따라왔어요.",
                 "세 칸짜리 책장에 빈틈이 하나도 없어요.",
                 "레미는 같은 페이지를 두 번 읽었어요."]),
    },
    {  # 7
        "eng": ("Strawberry Cake",
                "In May the first strawberries arrived, and Tavi baked a shortcake. The first slice went "
                "to Remy, the crumbs to Mocha. The cake was gone before noon, and people asked for it "
                "every day after.",
                ["The kitchen smelled of cream all day.",
                 "A slice with a strawberry crown.",
                 "Three strawberries waited their turn."]),
        "jap": ("いちごのケーキ",
                "五月、最初のいちごが届いて、タビはショートケーキを焼きました。最初のひと切れはレミに、くずはモカに。"
                "ケーキはお昼前になくなり、次の日からみんなに「今日もある?」と聞かれました。",
                ["キッチンは一日じゅうクリームの香り。",
                 "いちごの冠をかぶったひと切れ。",
                 "いちごが三つ、出番を待っています。"]),
        "kor": ("딸기 케이크",
                "오월, 첫 딸기가 도착하자 타비는 쇼트케이크를 구웠어요. 첫 조각은 레미에게, 부스러기는 모카에게. "
                "케이크는 점심 전에 다 팔렸고, 다음 날부터 모두가 \"오늘도 있어요?\" 하고 물었어요.",
                ["부엌에는 하루 종일 크림 향이 가득했어요.",
                 "딸기 왕관을 쓴 한 조각.",
                 "딸기 세 알이 차례를 기다려요."]),
    },
    {  # 8
        "eng": ("Pots by the Door",
                "Tavi set pots of herbs along the wall outside: basil, mint and rosemary. A butterfly "
                "found them first. Now every cup of tea comes with a fresh leaf picked at the door.",
                ["The wall turned green in a week.",
                 "Mint grows faster than anyone expects.",
                 "Tavi waved to the postman from the door."]),
        "jap": ("戸口の鉢植え",
                "タビは外の壁ぞいに、ハーブの鉢を並べました。バジル、ミント、ローズマリー。最初に見つけたのは"
                "ちょうちょでした。今では紅茶に、戸口でつんだ葉っぱが一枚そえられます。",
                ["一週間で壁が緑になりました。",
                 "ミントは誰の予想よりも早く育ちます。",
                 "タビは戸口から郵便屋さんに手をふりました。"]),
        "kor": ("문 앞의 화분",
                "타비는 가게 밖 벽을 따라 허브 화분을 늘어놓았어요. 바질, 민트, 로즈메리. 제일 먼저 찾아온 건 "
                "나비였어요. 이제 차 한 잔마다 문 앞에서 딴 잎이 한 장씩 곁들여져요.",
                ["일주일 만에 벽이 초록빛이 되었어요.",
                 "민트는 누구 생각보다 빨리 자라요.",
                 "타비는 문간에서 우체부 아저씨에게 손을 흔들었어요."]),
    },
    {  # 9
        "eng": ("Summer Sun",
                "Summer came in through the big window and lay across the floor. Tavi made iced drinks "
                "with tapioca and fruit. Mocha followed the patch of sunlight all afternoon, moving a "
                "little every hour.",
                ["The hottest day of the year.",
                 "The sun looked in like one more guest.",
                 "Two cold drinks, one sleepy cat."]),
        "jap": ("夏の日ざし",
                "夏は大きな窓から入ってきて、床いっぱいに寝そべりました。タビはタピオカやフルーツの冷たい飲み物を"
                "作りました。モカは午後じゅう日だまりを追いかけて、一時間ごとに少しずつ移動しました。",
                ["一年でいちばん暑い日。",
                 "お日さまも、お客さんのようにのぞきこみます。",
                 "冷たい飲み物がふたつ、眠そうなねこが一匹。"]),
        "kor": ("여름 햇살",
                "여름이 커다란 창문으로 들어와 바닥에 길게 누웠어요. 타비는 버블티와 과일 음료를 차갑게 만들었지요. "
                "모카는 오후 내내 햇살 자국을 따라 한 시간마다 조금씩 자리를 옮겼어요.",
                ["일 년 중 가장 더운 날.",
                 "해님도 손님처럼 창문 안을 들여다봤어요.",
                 "차가운 음료 두 잔, 졸린 고양이 한 마리."]),
    },
    {  # 10
        "eng": ("Fireworks",
                "On the night of the summer festival, Tavi closed early and climbed the hill with Remy. "
                "Fireworks opened over the town like flowers. Neither of them said much, and neither "
                "of them needed to.",
                ["The sky over the town bloomed.",
                 "Mocha came too, uninvited.",
                 "Remy tried to remember every colour."]),
        "jap": ("花火の夜",
                "夏祭りの夜、タビは早めにお店を閉めて、レミと丘にのぼりました。町の上に花火が花のように開きます。"
                "ふたりともあまり話しませんでした。話さなくても、よかったのです。",
                ["町の空に花が咲きました。",
                 "モカも勝手についてきました。",
                 "レミはすべての色を覚えておこうとしました。"]),
        "kor": ("불꽃놀이 밤",
                "여름 축제 날 밤, 타비는 가게를 일찍 닫고 레미와 언덕에 올랐어요. 마을 위로 불꽃이 꽃처럼 "
                "피어났지요. 둘 다 말이 별로 없었지만, 말하지 않아도 괜찮았어요.",
                ["마을 하늘에 꽃이 피었어요.",
                 "모카도 초대받지 않았는데 따라왔어요.",
                 "레미는 모든 색을 기억해 두려고 했어요."]),
    },
    {  # 11
        "eng": ("The Wind Chime",
                "A grandmother and her granddaughter came all the way from the seaside to visit. They "
                "hung a glass wind chime in the window as a gift. Since then, every breeze sounds a "
                "little like the sea.",
                ["Visitors with salt in their hair.",
                 "Ting, ting, went the chime.",
                 "Shaved ice with strawberry syrup, twice."]),
        "jap": ("風鈴",
                "海辺の町から、おばあさんとお孫さんがはるばる訪ねてきました。おみやげにガラスの風鈴を窓に"
                "つるしてくれました。それから、風が吹くたびに少しだけ海の音がします。",
                ["髪に潮の香りをつけたお客さん。",
                 "ちりん、ちりんと風鈴が鳴ります。",
                 "いちごシロップのかき氷を、ふたつ。"]),
        "kor": ("풍경 소리",
                "바닷가 마을에서 할머니와 손녀가 먼 길을 찾아왔어요. 선물로 유리 풍경을 창가에 달아 주었지요. "
                "그 뒤로 바람이 불 때마다 조금은 바다 소리가 나요.",
                ["머리카락에 바다 냄새를 묻힌 손님들.",
                 "딸랑, 딸랑 풍경이 울려요.",
                 "딸기 시럽 빙수 두 그릇."]),
    },
    {  # 12
        "eng": ("The Fluffy Sofa",
                "Tavi found a blue sofa at the flea market, so soft that guests forgot the time. Mocha "
                "claimed it on the first day. Remy hung a little cat portrait above it, and that corner "
                "became everyone's favourite.",
                ["It took three people to carry the sofa in.",
                 "A portrait of the cafe's real boss.",
                 "Mocha's seat. Please sit elsewhere."]),
        "jap": ("ふかふかのソファ",
                "タビはのみの市で青いソファを見つけました。座ると時間を忘れるほどふかふか。初日からモカのものに"
                "なりました。レミがその上に小さなねこの絵を飾って、その一角はみんなのお気に入りになりました。",
                ["ソファを運びこむのに三人がかりでした。",
                 "カフェの本当のボスの肖像画。",
                 "モカの席です。ほかの席へどうぞ。"]),
        "kor": ("폭신한 소파",
                "타비는 벼룩시장에서 파란 소파를 찾아냈어요. 앉으면 시간 가는 줄 모를 만큼 폭신했지요. 첫날부터 "
                "모카 차지가 되었어요. 레미가 그 위에 작은 고양이 그림을 걸자, 그 구석은 모두가 좋아하는 자리가 되었어요.",
                ["소파를 들여오는 데 세 사람이 필요했어요.",
                 "카페 진짜 사장님의 초상화.",
                 "모카 자리예요. 다른 자리에 앉아 주세요."]),
    },
    {  # 13
        "eng": ("Falling Leaves",
                "Autumn painted the big tree red and gold, then let it all fall on the doorstep. Tavi "
                "swept every morning. When Remy said it was a shame to sweep up such a pretty carpet, "
                "she handed him the broom.",
                ["The hill turned the colour of toast.",
                 "Sweep, sweep, and more leaves fell.",
                 "The wind was in a playful mood."]),
        "jap": ("落ち葉",
                "秋は大きな木を赤と金色にぬって、それを全部戸口に落としました。タビは毎朝そうじをします。"
                "「こんなにきれいなじゅうたんなのにもったいない」とレミが言うと、タビはほうきを手わたしました。",
                ["丘はトーストみたいな色になりました。",
                 "はいても、はいても、また葉っぱが落ちてきます。",
                 "風はいたずらな気分でした。"]),
        "kor": ("낙엽",
                "가을은 커다란 나무를 빨강과 금빛으로 물들이고는 전부 문 앞에 떨어뜨렸어요. 타비는 매일 아침 비질을 "
                "했지요. 레미가 이렇게 예쁜 양탄자를 쓸어 버리다니 아깝다고 하자, 타비는 빗자루를 건네주었어요.",
                ["언덕이 토스트 색으로 물들었어요.",
                 "쓸고 또 쓸어도 잎이 또 떨어져요.",
                 "바람은 장난스러운 기분이었어요."]),
    },
    {  # 14
        "eng": ("The Harvest Moon",
                "On the night of the full moon, they set out sweet dumplings on the terrace. The moon "
                "was so bright that the stars looked shy. Tavi made a wish and would not say what it was.",
                ["A quiet night on the terrace.",
                 "A moon as round as a dumpling.",
                 "Three dumplings, two people, one secret wish."]),
        "jap": ("お月見",
                "満月の夜、ふたりはテラスにお団子を並べました。月があまりに明るくて、星たちは恥ずかしそう。"
                "タビはお願いごとをしましたが、何をお願いしたかは教えてくれませんでした。",
                ["テラスの静かな夜。",
                 "お団子みたいにまんまるなお月さま。",
                 "お団子三つに、ふたり、ひみつのお願いひとつ。"]),
        "kor": ("보름달 밤",
                "보름달이 뜬 밤, 둘은 테라스에 달콤한 경단을 차려 놓았어요. 달이 너무 밝아서 별들이 수줍어 보였지요. "
                "타비는 소원을 빌었지만 무슨 소원인지는 말해 주지 않았어요.",
                ["테라스의 고요한 밤.",
                 "경단처럼 동그란 달님.",
                 "경단 세 개, 두 사람, 비밀 소원 하나."]),
    },
    {  # 15
        "eng": ("Chestnuts and Children",
                "Children on their way home from school began to stop by for roasted chestnuts and sweet "
                "potatoes. They pressed their noses to the counter and counted their coins. Somehow "
                "there was always one extra in the bag.",
                ["Warm hands, warm pockets.",
                 "\"Two, please! No, three!\"",
                 "Mocha guarded the chestnuts."]),
        "jap": ("栗とこどもたち",
                "学校帰りの子どもたちが、焼き栗とやきいもを買いに寄るようになりました。カウンターに鼻をくっつけて、"
                "小銭を数えます。袋の中には、なぜかいつもひとつおまけが入っていました。",
                ["手もポケットもほかほか。",
                 "「ふたつください!やっぱり三つ!」",
                 "モカは栗の見張り番。"]),
        "kor": ("군밤과 아이들",
                "학교가 끝난 아이들이 군밤과 군고구마를 사러 들르기 시작했어요. 카운터에 코를 바짝 대고 동전을 세지요. "
                "봉지 속에는 언제나 하나가 더 들어 있었어요.",
                ["손도 주머니도 따끈따끈.",
                 "\"두 개 주세요! 아니, 세 개요!\"",
                 "모카는 밤을 지키는 파수꾼."]),
    },
    {  # 16
        "eng": ("Remy's Painting",
                "Remy set up his easel in the corner and painted Mocha, who only held still while asleep. "
                "It took him all autumn. When it was done he gave it to Tavi, and she hung it where she "
                "could see it from the counter.",
                ["A little studio in the corner of the cafe.",
                 "Mocha, painted with a smile.",
                 "Remy had paint on his nose again."]),
        "jap": ("レミの絵",
                "レミはすみにイーゼルを立てて、モカを描きました。モカがじっとしているのは寝ている時だけ。"
                "秋じゅうかかって完成した絵を、レミはタビに贈りました。タビはカウンターから見える場所に飾りました。",
                ["カフェのすみの小さなアトリエ。",
                 "にっこり笑ったモカの絵。",
                 "レミはまた鼻に絵の具をつけていました。"]),
        "kor": ("레미의 그림",
                "레미는 구석에 이젤을 세우고 모카를 그렸어요. 모카가 가만히 있는 건 잠잘 때뿐이었지요. 가을 내내 "
                "걸려 완성한 그림을 레미는 타비에게 선물했고, 타비는 카운터에서 보이는 곳에 걸었어요.",
                ["카페 구석의 작은 작업실.",
                 "웃는 얼굴로 그려진 모카.",
                 "레미는 또 코에 물감을 묻혔어요."]),
    },
    {  # 17
        "eng": ("First Snow",
                "The first snow covered the hill overnight. Remy built a snowman by the door and gave it "
                "his own scarf. The window glowed yellow all day, and every guest came in stamping their "
                "boots and smiling.",
                ["Snow, as quiet as a held breath.",
                 "The snowman needed the scarf more than Remy did.",
                 "Warm light waited inside."]),
        "jap": ("初雪",
                "一晩で、初雪が丘をまっ白にしました。レミは戸口に雪だるまを作って、自分のマフラーを巻いてあげました。"
                "窓は一日じゅう黄色く灯り、お客さんはみんなブーツの雪を落としながら笑顔で入ってきました。",
                ["息をひそめたように静かな雪。",
                 "レミより雪だるまのほうが、マフラーが必要でした。",
                 "中ではあたたかな灯りが待っています。"]),
        "kor": ("첫눈",
                "밤사이 첫눈이 언덕을 하얗게 덮었어요. 레미는 문 옆에 눈사람을 만들고 자기 목도리를 둘러 주었지요. "
                "창문은 하루 종일 노랗게 빛났고, 손님들은 모두 장화의 눈을 털며 웃는 얼굴로 들어왔어요.",
                ["숨을 죽인 듯 조용한 눈.",
                 "레미보다 눈사람에게 목도리가 더 필요했어요.",
                 "안에서는 따뜻한 불빛이 기다리고 있어요."]),
    },
    {  # 18
        "eng": ("Two Lights",
                "Winter evenings came early, so Tavi hung two lamps over the tables and lit a candle by "
                "the tree. Outside, the snow fell and fell. Inside, Mocha slept, and two cups of cocoa "
                "went slowly cold while they talked.",
                ["The longest night of the year.",
                 "Two lights, side by side.",
                 "A small tree with a big glow."]),
        "jap": ("ふたつの灯り",
                "冬は日が暮れるのが早いので、タビはテーブルの上にランプをふたつ下げ、ツリーのそばにろうそくを灯しました。"
                "外では雪が降りつづけます。中ではモカが眠り、おしゃべりの間にココアがふたつ、ゆっくり冷めていきました。",
                ["一年でいちばん長い夜。",
                 "ふたつの灯りが、ならんで。",
                 "小さなツリーに、大きなかがやき。"]),
        "kor": ("두 개의 불빛",
                "겨울 저녁은 일찍 찾아와서, 타비는 테이블 위에 전등 두 개를 달고 트리 옆에 초를 켰어요. 밖에는 눈이 "
                "내리고 또 내렸지요. 안에서는 모카가 잠들고, 이야기를 나누는 사이 코코아 두 잔이 천천히 식어 갔어요.",
                ["일 년 중 가장 긴 밤.",
                 "나란히 빛나는 두 개의 불빛.",
                 "작은 트리, 큰 반짝임."]),
    },
    {  # 19
        "eng": ("A Winter Gift",
                "On the coldest day, Remy came in with a pot of pink tulips he had grown on his own "
                "windowsill. \"So the cafe has spring in winter,\" he said. Tavi gave him a box with a new "
                "scarf, to replace the one the snowman wore.",
                ["Snow outside, flowers inside.",
                 "Tulips in the middle of winter.",
                 "Mocha wanted the ribbon most of all."]),
        "jap": ("冬の贈りもの",
                "いちばん寒い日、レミは自分の部屋の窓辺で育てたピンクのチューリップの鉢を持ってきました。"
                "「冬のカフェにも春があるように」。タビは新しいマフラーの入った箱を渡しました。雪だるまにあげた分の代わりに。",
                ["外は雪、中には花。",
                 "真冬のチューリップ。",
                 "モカがいちばん欲しかったのは、リボンでした。"]),
        "kor": ("겨울 선물",
                "가장 추운 날, 레미는 자기 방 창가에서 키운 분홍 튤립 화분을 들고 왔어요. \"겨울 카페에도 봄이 "
                "있으라고.\" 타비는 새 목도리가 든 상자를 건넸어요. 눈사람에게 준 목도리 대신이었지요.",
                ["밖에는 눈, 안에는 꽃.",
                 "한겨울의 튤립.",
                 "모카가 제일 갖고 싶었던 건 리본이었어요."]),
    },
    {  # 20
        "eng": ("Spring Again",
                "A year went by, and the grass grew green outside the cafe again. Under the cherry "
                "blossoms Remy and Tavi stood face to face, and Remy finally said what he had come to say "
                "every day. Mocha, between them, had known all along.",
                ["The cherry trees bloomed for the second time.",
                 "Face to face, at last.",
                 "And the cafe on the hill is still open."]),
        "jap": ("また春が来て",
                "一年が過ぎて、カフェの外にまた草が青々と伸びました。桜の下でレミとタビは向かい合い、"
                "レミは毎日言いに来ていたことを、やっと口にしました。ふたりの間のモカは、ずっと前から知っていました。",
                ["桜が二度目の花を咲かせました。",
                 "やっと、向かい合って。",
                 "丘の上のカフェは、今日も開いています。"]),
        "kor": ("다시 봄",
                "일 년이 지나 카페 밖에 다시 풀이 파릇파릇 자랐어요. 벚꽃 아래에서 레미와 타비는 마주 섰고, "
                "레미는 매일 하러 왔던 그 말을 드디어 꺼냈어요. 둘 사이의 모카는 처음부터 다 알고 있었지요.",
                ["벚나무가 두 번째 꽃을 피웠어요.",
                 "드디어 마주 보고.",
                 "언덕 위 카페는 오늘도 문을 열어요."]),
    },
]

# The intro: captions of the five pictures of the scrolling story, then the four pages.
# The last page carries the fixed line of the intro's closing text.
INTRO_SCROLL = [
    {"eng": "There is a town by the sea, and a green hill above it.",
     "jap": "海の見える町と、その上の緑の丘。",
     "kor": "바다가 보이는 마을, 그리고 그 위의 초록 언덕."},
    {"eng": "Tavi came up the hill with one suitcase and a coffee grinder.",
     "jap": "タビはスーツケースひとつとコーヒーミルを持って、丘をのぼってきました。",
     "kor": "타비는 여행 가방 하나와 커피 그라인더를 들고 언덕을 올라왔어요."},
    {"eng": "Down in the town lived Remy, a painter with nothing to paint.",
     "jap": "ふもとの町には、描きたいものが見つからない絵描き、レミが住んでいました。",
     "kor": "아랫마을에는 그릴 것을 찾지 못한 화가 레미가 살았어요."},
    {"eng": "When spring came, the empty house on the hill became a cafe.",
     "jap": "春が来て、丘の空き家は小さなカフェになりました。",
     "kor": "봄이 오자, 언덕 위 빈집은 작은 카페가 되었어요."},
    {"eng": "And somewhere nearby, a small cat was listening to a song.",
     "jap": "そしてどこか近くで、小さなねこが歌を聴いていました。",
     "kor": "그리고 어딘가 가까운 곳에서, 작은 고양이가 노래를 듣고 있었어요."},
]

INTRO_PAGES = [
    {"eng": "Two people who have never met.",
     "jap": "まだ出会っていない、ふたり。",
     "kor": "아직 만나지 못한 두 사람."},
    {"eng": "One keeps a cafe on the hill. One paints in the town below.",
     "jap": "ひとりは丘の上でカフェを営み、ひとりはふもとの町で絵を描いています。",
     "kor": "한 사람은 언덕 위에서 카페를 하고, 한 사람은 아랫마을에서 그림을 그려요."},
    {"eng": "Between them wait four seasons, one picture at a time.",
     "jap": "ふたりの間には、一枚ずつの絵になった四つの季節が待っています。",
     "kor": "두 사람 사이에는 한 장씩 그림이 된 네 계절이 기다리고 있어요."},
    {"eng": "Unlock the puzzle\n and connect the two",
     "jap": "パズルを解いて、\n二人に続いてください",
     "kor": "퍼즐을 풀어\n두 사람을 이어주세요"},
]
