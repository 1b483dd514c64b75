// Draws a pie chart in the sprite's shape: a disc of u_totalColor, in which a slice of u_winColor grows clockwise from
// the top over the effect's time.
// u_percent: the slice's final share, from 0 to 100.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform float u_percent;
uniform vec4 u_totalColor;
uniform vec4 u_winColor;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;
varying float v_progress;

const float fullTurn = 6.2831853;
const float softness = 0.01;

void main() {
    vec2 offset = v_local * 2.0 - 1.0;
    float radius = length(offset);
    float turn = fract(atan(offset.x, offset.y) / fullTurn);
    float share = clamp(u_percent / 100.0, 0.0, 1.0) * smoothstep(0.0, 1.0, v_progress);
    float inSlice = share >= 1.0 ? 1.0 : clamp(min(turn, share - turn) * fullTurn * radius / softness, 0.0, 1.0);
    vec4 paint = mix(u_totalColor, u_winColor, inSlice);
    float cover = (1.0 - smoothstep(1.0 - 2.0 * softness, 1.0, radius)) * texture2D(u_texture, v_texCoord).a;
    gl_FragColor = vec4(paint.rgb, 1.0) * paint.a * cover * v_color;
}
